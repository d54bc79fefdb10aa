#pragma once

#include "contract/ChapterText.hpp"
#include "contract/Events.hpp"
#include "contract/PackageObject.hpp"
#include "runtime/display/Sprite.hpp"

namespace tv::kit {

// The hub, from anywhere in a chapter and at any time: `Hub::logEvent("Start Screen")`.
class Hub {
public:
    // A DummyPackage and the built-in record until the hand-over.
    static PackageObject& pkgObject();
    static const ChapterText& chapterTxt();

    static void logEvent(const std::string& type) { pkgObject().logEvent(type); }
    static void logEvent(const std::string& type, const EventProperties& props) {
        pkgObject().logEvent(type, props);
    }
    static void unlockAchievement(const std::string& name) { pkgObject().unlockAchievement(name); }
    // Straight to the hub's usage-analytics client, even before the hand-over: not a logEvent().
    static void logUsageEvent(const std::string& name, const EventProperties& props = {});
    static void showMessage(const std::string& text) { pkgObject().showMessage(text); }

    // Dispatches a stageEvent. It is dropped while the chapter's root is not on the stage.
    static void send(std::string_view type);
    static void send(std::span<const std::string_view> types);
    static void send(std::initializer_list<std::string_view> types) { send(std::span(types)); }
    // For the rate, more-games and achievements buttons. Wiring a button again replaces the event.
    static void sendOnClick(DisplayObject& button, std::string_view type);

    static void showTopBanner() { send(stageEvent::showTopBanner); }
    static void showTopMiniBanner() { send(stageEvent::showTopMiniBanner); }
    static void showBottomBanner() { send(stageEvent::showBottomBanner); }
    static void showBottomMiniBanner() { send(stageEvent::showBottomMiniBanner); }
    static void hideAdBanner() { send(stageEvent::hideBanner); }
    static void showYoYo() { send(stageEvent::showYoYo); }
    static void hideYoYo() { send(stageEvent::hideYoYo); }
    static void checkInterstitial() { send(stageEvent::checkInterstitial); }

protected:
    static void setRoot(Sprite& root);
    static Sprite* moduleRoot();
    // Also refills every text field that has a key.
    static void useTexts(const ChapterText& text);
    static void usePackage(PackageObject& package);
};

} // namespace tv::kit
