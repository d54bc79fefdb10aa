/*
 * Fetches a chapter's file, has it checked and saved, and reports the outcome through the
 * callbacks its owner has set. The bar has two drivers in turn: progressTimer_ moves it frame by
 * frame until it catches up with the download, then onProgress() sets it directly. Success,
 * failure and cancelling all lead the owner to take the popup off the stage, and onRemoved() does
 * the cleaning up for them.
 */
#include "hub/popups/DownloadNowPopup.hpp"

#include "hub/PackageClass.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>

namespace tv::hub {
namespace {

// The bar climbs this far by itself, and follows the download for the rest.
constexpr int animatedPercent = 75;

struct Downloadable {
    int position;
    // The attribute of the line that names it, and its code in analytics events.
    const char* line;
    const char* code;
};

// A position that is not listed can still be downloaded; it gets an empty line in the popup and no
// analytics events.
constexpr Downloadable downloadables[] = {{15, "BB", "VZ"}, {16, "BC", "DZL"}, {17, "BD", "QN"},
                                          {18, "BK", "YD"}, {19, "BL", "WJ"},  {20, "BM", "XK"}};

const Downloadable* downloadableAt(int position) {
    const Downloadable* found = std::ranges::find(downloadables, position, &Downloadable::position);
    return found != std::end(downloadables) ? found : nullptr;
}

} // namespace

DownloadNowPopup::DownloadNowPopup(ChapterText packageText, std::string host,
                                   DownloadedModules modules)
    : MovieClip("DownloadNowPopup"), packageText_(std::move(packageText)), host_(std::move(host)),
      modules_(std::move(modules)) {
    on(event::removedFromStage, this, &DownloadNowPopup::onRemoved);
    progressTimer_.on(event::timer, this, &DownloadNowPopup::onTick);
    child("cancel_btn").on(event::click, this, [this] { child("c_mc").visible = true; });
    child("c_mc.cont_btn").on(event::click, this, [this] { child("c_mc").visible = false; });
    child("c_mc.c_btn").on(event::click, this, &DownloadNowPopup::onCancel);
}

void DownloadNowPopup::initiate(const ChapterRecord& cObject, int level) {
    this->cObject = cObject;
    // Set before log(), which finds the event's code by this level.
    this->level = level;
    const Downloadable* known = downloadableAt(level);
    text("t_1").setText(known != nullptr ? packageText_[known->line] : "");
    log("Popup");
    showPercent(0, 0);
    child("c_mc").visible = false;
    // Stand until the first progress event. 1 of 30000 bytes adds less than a thousandth of a
    // percent, so the bar can climb to 75 but not to 76.
    bytesLoaded = 1;
    bytesTotal = 30000;
    startDownload();
    clip("pre_mc").gotoAndStop(1);
    progressTimer_.start();
    gotoAndPlay(1);
}

void DownloadNowPopup::startDownload() {
    // A url beginning with a slash gets the host in front, any other is used as it is. The time in
    // the query keeps a cached copy from answering.
    const std::string url = cObject->url();
    download_ = HttpRequest::get((url.starts_with('/') ? host_ : "") + url + "?" +
                                     std::to_string(static_cast<long long>(now())),
                                 HttpLimits::download());
    download_->on(event::progress, this, &DownloadNowPopup::onProgress);
    download_->on(event::complete, this, &DownloadNowPopup::onComplete);
    download_->on(event::failure, this, [this] { onError(); });
    context().platform().keepAwake(true);
}

void DownloadNowPopup::onBackButton() {
    child("c_mc").visible = !child("c_mc").visible;
}

double DownloadNowPopup::realShare() const {
    // Half of the bytes give 12.5, which puts the bar at 87.5. A total of 0 counts as no progress,
    // and so is not divided by.
    return bytesTotal == 0 ? 0
                           : static_cast<double>(bytesLoaded * (100 - animatedPercent)) /
                                 static_cast<double>(bytesTotal);
}

void DownloadNowPopup::onTick() {
    MovieClip& bar = clip("pre_mc");
    // The bar's frame number is its percentage. With realShare() at 12.5 the limit is 87.5: frame
    // 87 is still shown, and at 88 the timer stops.
    const int next = bar.currentFrame() + 1;
    if (animatedPercent + realShare() >= next) {
        bar.gotoAndStop(next);
        // The digits after the point are random while the timer drives the bar; they measure
        // nothing.
        showPercent(next, randomInt(10, 98));
    } else {
        progressTimer_.stop();
    }
}

void DownloadNowPopup::onProgress() {
    bytesLoaded = download_->bytesLoaded();
    bytesTotal = download_->bytesTotal();
    // While the timer runs, only the counts are stored, and onTick() picks them up as its new
    // limit.
    if (!progressTimer_.isRunning()) {
        const double percent = animatedPercent + realShare();
        // Rounded as a whole number of hundredths and then split: 81.256 becomes 8126, shown as 81
        // and 26.
        const int hundredths = static_cast<int>(std::lround(percent * 100));
        clip("pre_mc").gotoAndStop(static_cast<int>(percent));
        showPercent(hundredths / 100, hundredths % 100);
    }
}

void DownloadNowPopup::showPercent(int whole, int hundredths) {
    // One digit needs a zero in front: 81 and 5 give "81.05%", not "81.5%".
    text("txt").setText(std::to_string(whole) + (hundredths < 10 ? ".0" : ".") +
                        std::to_string(hundredths) + "%");
}

// The popup stays, at its last percent, while the file is checked and written.
void DownloadNowPopup::onComplete() {
    // download_ is emptied first, so that onRemoved() has no finished request to cancel.
    const Ref<HttpRequest> download = std::exchange(download_, nullptr);
    // The lambda keeps the present number. If it is 0 and the popup is removed during the save,
    // onRemoved() makes attempt_ 1 and the result is dropped.
    modules_.save(*cObject, download->takeBody(), this, [this, attempt = attempt_](bool saved) {
        if (attempt != attempt_) {
            return; // It was cancelled meanwhile.
        }
        if (!saved) {
            onError();
            return;
        }
        log("Complete");
        // Marked only after the file has been saved, and before the callback, which opens the
        // chapter by way of this flag.
        cObject->setDownloaded(true);
        onDownloadSucc(level);
    });
}

void DownloadNowPopup::onCancel() {
    log("Abort");
    // Nothing is cancelled here directly: the owner removes the popup, and onRemoved() then stops
    // the request.
    removeMe();
}

void DownloadNowPopup::onRemoved() {
    ++attempt_;
    if (const Ref<HttpRequest> download = std::exchange(download_, nullptr)) {
        download->cancel();
    }
    progressTimer_.stop();
    // Undoes the keepAwake(true) of startDownload(), however the download ended.
    context().platform().keepAwake(false);
}

void DownloadNowPopup::log(const std::string& what) const {
    if (const Downloadable* known = downloadableAt(level)) {
        PackageClass::getInstance().logEvent(what + " - " + known->code);
    }
}

} // namespace tv::hub
