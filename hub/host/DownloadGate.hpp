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
    // The checked module of a downloaded chapter. Without one, the player is told, and the
    // chapter has to be downloaded again.
    std::optional<std::string> moduleOf(const ChapterRecord& record);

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
