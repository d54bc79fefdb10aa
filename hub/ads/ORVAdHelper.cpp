/*
 * Runs the app's banners and interstitials over an AdNetwork, and deals out promotion entries from
 * the remote configuration. configure() supplies the network, initAdHelper() creates the
 * placements, and coming online loads them all. Events from the placements then keep the loading
 * state current and start further loads. The hidden flags record what the app wants on the screen,
 * so they must change together with the calls that show or hide a banner.
 */
#include "hub/ads/ORVAdHelper.hpp"

#include "runtime/Engine.hpp"

#include <stdexcept>

namespace tv::hub {
namespace {

// After this long, a load that has brought no interstitial is asked for again.
constexpr double loadPatienceMs = 15000;

bool instanceExists = false;

// An id is a position from 0, and one outside the list gives null. The pointer outlives later
// growth, because adding at the end of a deque does not move its elements.
const PromotionEntry* entryAt(const std::deque<PromotionEntry>& list, int id) {
    return id >= 0 && id < std::ssize(list) ? &list[id] : nullptr;
}

} // namespace

ORVAdHelper& ORVAdHelper::getInstance() {
    return appScope().attachment<ORVAdHelper>();
}

ORVAdHelper::ORVAdHelper(Scope& scope) : EventDispatcher(scope) {
    // The flag is set in the same step that tests it. A constructor that throws does not run its
    // destructor, so a refused second instance leaves the flag standing for the first.
    if (std::exchange(instanceExists, true)) {
        throw std::logic_error(
            "We cannot create a new instance. Please use ORVAdHelper.getInstance()");
    }
}

ORVAdHelper::~ORVAdHelper() {
    instanceExists = false;
}

void ORVAdHelper::configure(const PackageConstants& settings, Ref<AdNetwork> network) {
    settings_ = settings;
    network_ = std::move(network);
}

void ORVAdHelper::initAdHelper(bool netConnectionAvailable, const std::string& freqURL,
                               int appWidth, int appHeight, bool isPhone) {
    this->freqURL = freqURL;
    this->appWidth = appWidth;
    this->appHeight = appHeight;
    createBanners(isPhone);
    createInterstitial(isPhone);
    onConnectionChange(netConnectionAvailable);
    engine().application().on(event::activate, this, &ORVAdHelper::onActivate);
    engine().application().on(event::deactivate, this, &ORVAdHelper::onDeactivate);
}

// A network may put a banner on the screen as soon as it has loaded.
void ORVAdHelper::createBanners(bool isPhone) {
    banner_ = network_->makeBanner(isPhone ? settings_.phoneBannerId : settings_.tabletBannerId,
                                   BannerSize::Standard);
    banner_->setAutoRefresh(true);
    banner_->on(advertEvent::loaded, this, [this] {
        if (_bannerHidden) {
            banner_->hide();
        }
    });
    exitBanner_ =
        network_->makeBanner(isPhone ? settings_.phoneExitBannerId : settings_.tabletExitBannerId,
                             BannerSize::MediumRectangle);
    exitBanner_->setAutoRefresh(false);
    exitBanner_->on(advertEvent::loaded, this, [this] {
        if (exitBannerHidden) {
            exitBanner_->hide();
        }
    });
}

void ORVAdHelper::createInterstitial(bool isPhone) {
    interstitial_ = network_->makeInterstitial(isPhone ? settings_.phoneInterstitialId
                                                       : settings_.tabletInterstitialId);
    lastInterstitialAt = now();
    interstitial_->on(advertEvent::loaded, this, [this] { _isInterstialLoading = false; });
    interstitial_->on(advertEvent::failedToLoad, this, [this] {
        _isInterstialLoading = false;
        if (netConnectionAvailable) {
            loadInterstitial();
        }
    });
    // The interstitial that was ready has lapsed. The check for a load under way keeps this from
    // starting a second one.
    interstitial_->on(advertEvent::expired, this, [this] {
        if (netConnectionAvailable) {
            loadInterstitialIfNeeded();
        }
    });
    interstitial_->on(advertEvent::closed, this, &ORVAdHelper::onInterstitialClosed);
}

void ORVAdHelper::onConnectionChange(bool isAvailable) {
    // Only a change from offline to online loads anything; hearing "online" twice does nothing the
    // second time. The field starts as false, so initAdHelper() with a connection counts as such a
    // change and brings the first load.
    if (std::exchange(netConnectionAvailable, isAvailable) != isAvailable && isAvailable) {
        loadEverything();
    }
}

void ORVAdHelper::loadEverything() {
    updateAdFrequency();
    banner_->load();
    exitBanner_->load();
    loadInterstitialIfNeeded();
}

void ORVAdHelper::updateAdFrequency() {
    if (netConnectionAvailable) {
        // The reply is read whenever it arrives. Until then the earlier configuration stays in
        // force, at first the default interval and empty lists.
        HttpRequest::get(freqURL)->on(event::complete, this,
                                      [this](Event& reply) { configuration_.read(reply.text); });
    }
}

void ORVAdHelper::showBanner(bool setAlign, std::string_view vAlign, std::string_view hAlign) {
    _bannerHidden = false;
    banner_->show();
    if (setAlign) {
        alignBanner(*banner_, vAlign, hAlign);
    }
}

void ORVAdHelper::hideBanner() {
    _bannerHidden = true;
    // Hidden on purpose while in the background, it must not come back with the app.
    _bannerHiddenOnDeactive = false;
    banner_->hide();
}

void ORVAdHelper::showExitBanner(std::string_view vAlign, std::string_view hAlign) {
    exitBannerHidden = false;
    exitBanner_->show();
    alignBanner(*exitBanner_, vAlign, hAlign);
    exitBanner_->setAutoRefresh(true);
}

// This banner refreshes itself only between showExitBanner() and here. The single load asks for
// the advert for its next showing.
void ORVAdHelper::hideExitBanner() {
    exitBanner_->hide();
    exitBanner_->setAutoRefresh(false);
    exitBanner_->load();
    exitBannerHidden = true;
    exitBannerHidenonDeactive = false;
}

// Positions are in screen pixels, from the size of the creative. On a screen 1280 wide, a creative
// of 320 gets left 480 when centred and 800 at the right. A word that matches no constant leaves
// that coordinate as it was.
void ORVAdHelper::alignBanner(BannerPlacement& banner, std::string_view vAlign,
                              std::string_view hAlign) {
    const int width = banner.creativeWidth();
    const int height = banner.creativeHeight();
    int left = banner.frame().left;
    int top = banner.frame().top;
    if (vAlign == ALIGN_TOP) {
        top = 0;
    } else if (vAlign == ALIGN_BOTTOM) {
        top = appHeight - height;
    }
    if (hAlign == ALIGN_LEFT) {
        left = 0;
    } else if (hAlign == ALIGN_RIGHT) {
        left = appWidth - width;
    } else if (hAlign == ALIGN_CENTER) {
        left = (appWidth - width) / 2;
    }
    banner.setFrame({left, top, left + width, top + height});
}

// Asking for an interstitial also drives recovery. If none is ready, a load called more than 15
// seconds ago is repeated, even though it still counts as under way; a younger one is left to
// finish. If one is ready, the interval decides: 60 seconds of configuration are compared as 60000
// ms, and an early request is dropped, not queued.
void ORVAdHelper::showInterStitial() {
    if (!interstitial_->isReady()) {
        if (now() - _loadCalledAt > loadPatienceMs) {
            loadInterstitial();
        }
    } else if (now() - lastInterstitialAt >= configuration_._interstitialFrequency * 1000.0) {
        interstitial_->show();
        dispatchEvent(INTERSTITAL_STARTED);
    }
}

void ORVAdHelper::loadInterstitial() {
    interstitial_->load();
    _loadCalledAt = now();
    _isInterstialLoading = true;
}

// The flag falls when a load succeeds or fails. In between, this declines to load, so that several
// triggers close together lead to one request.
void ORVAdHelper::loadInterstitialIfNeeded() {
    if (!interstitial_->isReady() && !_isInterstialLoading) {
        loadInterstitial();
    }
}

void ORVAdHelper::onInterstitialClosed() {
    if (netConnectionAvailable) {
        loadInterstitial();
    }
    dispatchEvent(INTERSTITAL_STOPED);
    // The interval counts from the close, so the time an interstitial spends on the screen does
    // not use it up.
    lastInterstitialAt = now();
}

void ORVAdHelper::onDeactivate() {
    if (!_bannerHidden) {
        hideBanner();
        // Set after hideBanner(), which clears this flag. In the other order the banner would not
        // come back on activation. The exit banner below follows the same rule.
        _bannerHiddenOnDeactive = true;
    }
    if (!exitBannerHidden) {
        hideExitBanner();
        exitBannerHidenonDeactive = true;
    }
}

void ORVAdHelper::onActivate() {
    // Reading the flag also clears it, so a second activation without a deactivation between them
    // shows nothing. Passing false keeps the banner's present position.
    if (std::exchange(_bannerHiddenOnDeactive, false)) {
        showBanner(false);
    }
    if (std::exchange(exitBannerHidenonDeactive, false)) {
        showExitBanner();
    }
}

const PromotionEntry* ORVAdHelper::getNextYoyo() {
    const std::deque<PromotionEntry>& list = configuration_.yoyoList;
    // The counter runs on and is reduced only here, so it fits whatever length the list has now.
    // With three entries, counts 0 to 3 give entries 0, 1, 2 and 0.
    return list.empty() ? nullptr : &list[currentYoyo++ % list.size()];
}

void ORVAdHelper::keepOffChapter(int id) {
    // The network is unset until configure(), and a call before then is ignored.
    if (network_) {
        network_->keepOff(id);
    }
}

// An entry leads to a chapter's page when the last step of its address is the module's name.
const PromotionEntry* ORVAdHelper::getNextYoyoBut(const std::string& moduleStem) {
    const auto leadsThere = [&](const PromotionEntry& entry) {
        const std::string_view url = entry.click_url;
        // The query and fragment are cut off first, so "/maze?x=1" still counts as "/maze". The
        // slash in the comparison keeps "/amaze" from matching the module "maze".
        const std::string_view path = url.substr(0, url.find_first_of("?#"));
        return path.ends_with("/" + moduleStem);
    };
    // One lap at most, or a list whose entries all lead to the open chapter would loop for ever. A
    // skipped entry has still used its turn, so the next call goes on after it.
    for (std::size_t turn = 0; turn < configuration_.yoyoList.size(); ++turn) {
        const PromotionEntry* entry = getNextYoyo();
        if (!leadsThere(*entry)) {
            return entry;
        }
    }
    return nullptr;
}

const PromotionEntry* ORVAdHelper::getYoyo(int id) const {
    return entryAt(configuration_.yoyoList, id);
}

const PromotionEntry* ORVAdHelper::getAlsoPlay(int id) const {
    return entryAt(configuration_.alsoPlayList, id);
}

} // namespace tv::hub
