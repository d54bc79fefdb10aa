/*
 * Decides how a downloadable chapter gets from the network to the host: download() shows the
 * popup, and a saved file leads back to ChapterHost::loadGame(). When the host then opens the
 * chapter, moduleOf() reads and checks the file. A file that fails the check is discarded, so the
 * record counts as not downloaded again.
 */
#include "hub/host/DownloadGate.hpp"

#include "hub/PackageClass.hpp"
#include "runtime/storage/PrivateFiles.hpp"

#include <map>

namespace tv::hub {

DownloadedModules DownloadGate::modules() const {
    return DownloadedModules(hub_.settings().modulePublicKey);
}

void DownloadGate::makePopup() {
    _downloadPoup =
        make<DownloadNowPopup>(hub_.texts.packageText(), hub_.settings().downloadHost, modules());
    _downloadPoup->name = "downloadPopup";
    _downloadPoup->removeMe = [this] { removeDwnPop(); };
    _downloadPoup->onError = [this] { onDwnErr(); };
    _downloadPoup->onDownloadSucc = [this](int position) { onDwnScc(position); };
}

DownloadNowPopup* DownloadGate::shownPopup() const {
    return _downloadPoup && _downloadPoup->parent() != nullptr ? _downloadPoup.get() : nullptr;
}

void DownloadGate::download(const ChapterRecord& record, int position) {
    if (hub_.connectivity.netConnectionAvailable()) {
        if (_downloadPoup) {
            // The popup joins the display list first, because initiate() expects to be on the
            // screen.
            hub_.addChild(_downloadPoup).initiate(record, position);
        }
        return;
    }
    const std::map<int, std::string> codes{{15, "VZ"}, {16, "WJ"}, {17, "XK"}};
    if (codes.contains(position)) {
        hub_.logEvent("No Internet - " + codes.at(position));
    }
    HubAlerts::showMessage(hub_.texts.textOr("BI", "Please connect to download this chapter."));
}

void DownloadGate::moduleOf(const ChapterRecord& record, std::function<void(std::string)> open) {
    // The record is captured by value, since the callback runs after this call has returned.
    modules().read(record, this,
                   [this, record, open = std::move(open)](std::optional<std::string> module) {
                       if (module) {
                           open(std::move(*module));
                       } else {
                           discard(record);
                           onDwnErr();
                       }
                   });
}

void DownloadGate::discard(const ChapterRecord& record) {
    // File and flag go together: with the flag cleared, loadGame() takes the download branch
    // again, and flush() follows the change so that it covers it.
    privateFiles::remove(record.path());
    record.setDownloaded(false);
    hub_.store.flush();
}

void DownloadGate::removeDwnPop() {
    if (DownloadNowPopup* popup = shownPopup()) {
        popup->removeFromParent();
    }
}

void DownloadGate::onDwnErr() {
    // Also reached from moduleOf(), when no popup need be showing; removeDwnPop() then does
    // nothing.
    removeDwnPop();
    HubAlerts::showMessage(hub_.texts.textOr("BJ", "The download failed. Please try again."));
}

void DownloadGate::onDwnScc(int position) {
    removeDwnPop();
    // The record was marked as downloaded before this call, so loadGame() now goes on to open the
    // chapter instead of downloading it.
    hub_.host.loadGame(position);
}

} // namespace tv::hub
