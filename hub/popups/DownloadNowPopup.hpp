#pragma once

#include "contract/ChapterText.hpp"
#include "hub/host/DownloadedModules.hpp"
#include "runtime/net/HttpRequest.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

// Downloads one chapter at a time, and shows how far it is. Taking it off the screen, for whatever
// reason, ends the download.
class DownloadNowPopup : public MovieClip {
public:
    // A record's url that is a bare path lies on `host`.
    DownloadNowPopup(ChapterText packageText, std::string host, DownloadedModules modules);

    // Once it is on the screen. `level` is the chapter's grid position.
    void initiate(const ChapterRecord& cObject, int level);
    // Shows or hides the question whether to cancel.
    void onBackButton();

    // Each download ends in one of these, which takes the popup off the screen.
    std::function<void()> removeMe;
    std::function<void()> onError;
    std::function<void(int level)> onDownloadSucc;

private:
    void startDownload();
    void onTick();
    void onProgress();
    void onComplete();
    void onCancel();
    void onRemoved();
    // From 0 to 25.
    double realShare() const;
    void showPercent(int whole, int hundredths);
    void log(const std::string& what) const;

    ChapterText packageText_;
    std::string host_;
    DownloadedModules modules_;
    std::optional<ChapterRecord> cObject;
    int level = 0;
    std::size_t bytesLoaded = 0;
    std::size_t bytesTotal = 0;
    Ref<HttpRequest> download_;
    // Of the popup's showings, so that a save that ends after a cancel is ignored.
    int attempt_ = 0;
    Timer progressTimer_{30};
};

} // namespace tv::hub
