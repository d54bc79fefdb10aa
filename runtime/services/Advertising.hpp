#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/render/Image.hpp"

namespace tv {

// What placements send, each in an event of its own.
namespace advertEvent {
constexpr std::string_view loaded = "loaded";
constexpr std::string_view failedToLoad = "failedToLoad";
// Interstitials only.
constexpr std::string_view expired = "expired";
constexpr std::string_view closed = "closed";
} // namespace advertEvent

enum class BannerSize {
    Standard,        // 320x50
    MediumRectangle, // 300x250
};

// A banner above the game. It is measured and placed in the pixels of the screen.
class BannerPlacement : public EventDispatcher {
public:
    virtual void load() = 0;
    // Shows what it holds, or else what it loads later.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Whether it loads a new advert now and then while it shows.
    virtual void setAutoRefresh(bool refreshes) = 0;

    virtual int creativeWidth() const = 0;
    virtual int creativeHeight() const = 0;
    virtual PixelBox frame() const = 0;
    virtual void setFrame(const PixelBox& frame) = 0;
};

// An advert that covers the screen until the player closes it.
class InterstitialPlacement : public EventDispatcher {
public:
    virtual void load() = 0;
    virtual bool isReady() const = 0;
    // Uses up what has been loaded.
    virtual void show() = 0;
};

class AdNetwork : public Object {
public:
    virtual Ref<BannerPlacement> makeBanner(const std::string& unitId, BannerSize size) = 0;
    virtual Ref<InterstitialPlacement> makeInterstitial(const std::string& unitId) = 0;
    // The app's own content on show, by its id, or -1. Adverts for it would be wasted on the
    // player, and are not shown while it is.
    virtual void keepOff(int content) { (void)content; }
};

} // namespace tv
