#pragma once

#include "hub/PackageConstants.hpp"
#include "hub/ads/RemoteConfiguration.hpp"
#include "runtime/services/Advertising.hpp"

namespace tv::hub {

// The app's one advertising manager. It keeps a banner, an interstitial and an exit banner loaded
// while online, decides when an interstitial may show, and hands out the promotion entries.
class ORVAdHelper : public EventDispatcher {
public:
    static constexpr std::string_view ALIGN_TOP = "ALIGN_TOP";
    static constexpr std::string_view ALIGN_BOTTOM = "ALIGN_BOTTOM";
    static constexpr std::string_view ALIGN_LEFT = "ALIGN_LEFT";
    static constexpr std::string_view ALIGN_RIGHT = "ALIGN_RIGHT";
    static constexpr std::string_view ALIGN_CENTER = "ALIGN_CENTER";
    // What it announces.
    static constexpr std::string_view INTERSTITAL_STARTED = "interstitalStarted";
    static constexpr std::string_view INTERSTITAL_STOPED = "interstitalStoped";

    static ORVAdHelper& getInstance();
    // Throws std::logic_error while there is another.
    explicit ORVAdHelper(Scope& scope);
    ~ORVAdHelper() override;

    // Comes before initAdHelper().
    void configure(const PackageConstants& settings, Ref<AdNetwork> network);
    // The size is the screen's, in pixels.
    void initAdHelper(bool netConnectionAvailable, const std::string& freqURL, int appWidth,
                      int appHeight, bool isPhone);
    void onConnectionChange(bool isAvailable);
    // Fetches the remote configuration, if online.
    void updateAdFrequency();

    void showBanner(bool setAlign = true, std::string_view vAlign = ALIGN_TOP,
                    std::string_view hAlign = ALIGN_CENTER);
    void hideBanner();
    void showExitBanner(std::string_view vAlign = ALIGN_TOP,
                        std::string_view hAlign = ALIGN_CENTER);
    void hideExitBanner();
    // Shows one if it is ready, and the interval has passed since the start or the last close.
    void showInterStitial();

    // The chapter that is open, by its id, or -1. No advert promotes it meanwhile.
    void keepOffChapter(int id);

    // Null where there is no such entry. An entry lasts as long as the manager.
    const PromotionEntry* getNextYoyo();
    // The next in turn that does not lead to the module's page, or null.
    const PromotionEntry* getNextYoyoBut(const std::string& moduleStem);
    const PromotionEntry* getYoyo(int id) const;
    const PromotionEntry* getAlsoPlay(int id) const;

private:
    void createBanners(bool isPhone);
    void createInterstitial(bool isPhone);
    void loadEverything();
    void loadInterstitial();
    void loadInterstitialIfNeeded();
    void onInterstitialClosed();
    void alignBanner(BannerPlacement& banner, std::string_view vAlign, std::string_view hAlign);
    void onDeactivate();
    void onActivate();

    PackageConstants settings_;
    Ref<AdNetwork> network_;
    bool netConnectionAvailable = false;
    std::string freqURL;
    int appWidth = 0;
    int appHeight = 0;

    Ref<BannerPlacement> banner_;
    bool _bannerHidden = true;
    bool _bannerHiddenOnDeactive = false;
    Ref<BannerPlacement> exitBanner_;
    bool exitBannerHidden = true;
    bool exitBannerHidenonDeactive = false;

    Ref<InterstitialPlacement> interstitial_;
    double lastInterstitialAt = 0;
    double _loadCalledAt = 0;
    bool _isInterstialLoading = false;

    RemoteConfiguration configuration_;
    std::size_t currentYoyo = 0;
};

} // namespace tv::hub
