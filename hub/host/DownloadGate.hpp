#pragma once

#include "hub/popups/DownloadNowPopup.hpp"

namespace tv::hub {

class PackageClass;

// Stands between the grid and the chapters that are downloaded.
class DownloadGate : public Object {
public:
    explicit DownloadGate(PackageClass& hub) : hub_(hub) {}

    // Once the hub's texts have arrived. Until then nothing can be downloaded.
    void makePopup();
    // Opens the chapter when it has been saved. Offline, it says why it cannot.
    void download(const ChapterRecord& record, int position);
    // Gives `open` the checked module of a downloaded chapter, in a later event. Without one, the
    // player is told, and the download is discarded.
    void moduleOf(const ChapterRecord& record, std::function<void(std::string)> open);
    // Deletes its file, so that the next tap downloads the chapter again.
    void discard(const ChapterRecord& record);

    // Null unless it is on the screen.
    DownloadNowPopup* shownPopup() const;

private:
    DownloadedModules modules() const;
    void removeDwnPop();
    void onDwnErr();
    void onDwnScc(int position);

    PackageClass& hub_;
    Ref<DownloadNowPopup> _downloadPoup;
};

} // namespace tv::hub
