/*
 * Checks when adverts are loaded, offered, shown and taken away. A local server plays the advert
 * back end, and its recorded GETs count the loads, while stage events stand for what a chapter
 * asks of the hub. Much depends on the driver's clock, so many of the times sit just before or
 * just after a limit.
 */
#include "hub/ads/ORVAdHelper.hpp"
#include "contract/Events.hpp"
#include "runtime/render/Renderer.hpp"
#include "tests/hub/HubFixture.hpp"

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AdvertTest : test::HubFixture {
    AdvertTest() {
        goOnline();
        server->serve("/adverts", R"({"chapter": 7, "click_url": "https://example.org/7"})");
    }

    static void send(std::string_view type) { mainStage().dispatchEvent(type); }

    // The time is absolute, so the calls of one test must use rising times. The result tells
    // whether an interstitial is on the screen after the offer.
    bool offerAt(double ms) {
        driver->wait(ms - now());
        send(stageEvent::checkInterstitial);
        return driver->sees("interstitial");
    }

    // Taking the GETs clears those of all formats, so asking about one format also resets the
    // count of the others.
    int loadsOf(const std::string& format) {
        return static_cast<int>(
            std::ranges::count_if(server->takeGets("/adverts"), [&](const std::string& target) {
                return target.find("format=" + format) != std::string::npos;
            }));
    }
};

TEST_F(AdvertTest, ComingOnlineLoadsEverythingOnce) {
    server->answerWith(503);
    Driver& d = launch();
    d.wait(1000);
    EXPECT_THAT(server->takeGets("/adverts"), IsEmpty());

    server->answerWith(200);
    // The first report finds a working back end and loads the adverts; the second must add no
    // requests.
    for (int report = 0; report < 2; ++report) {
        d.engine().networkChanged();
        d.wait(1000);
    }
    EXPECT_THAT(server->takeGets("/games/init"), ElementsAre("/games/init?game_id=dzl_android"));
    EXPECT_THAT(server->takeGets("/adverts"),
                testing::UnorderedElementsAre(HasSubstr(hub().settings().tabletBannerId),
                                              HasSubstr(hub().settings().tabletExitBannerId),
                                              HasSubstr(hub().settings().tabletInterstitialId)));
    EXPECT_FALSE(d.sees("banner") || d.sees("exitBanner"));
    // The launched hub already has its helper, and a second one is refused.
    EXPECT_THROW(ORVAdHelper{appScope()}, std::logic_error);
}

TEST_F(AdvertTest, TheIntervalRunsFromTheStartAndThenFromEachClose) {
    Driver& d = launchToGrid();
    d.openChapter(dozelip);
    std::vector<std::string> announced;
    for (const auto type : {ORVAdHelper::INTERSTITAL_STARTED, ORVAdHelper::INTERSTITAL_STOPED}) {
        ORVAdHelper::getInstance().on(type, &hub(), [&](Event& e) { announced.push_back(e.type); });
    }
    EXPECT_FALSE(offerAt(59'999));
    EXPECT_TRUE(offerAt(60'000));
    d.wait(500);
    EXPECT_EQ(mainStage().frameRate(), 0); // The chapter has paused, and the advert moves on.
    const Image before = Renderer::screenshot(d.engine());
    d.wait(500);
    EXPECT_FALSE(Renderer::screenshot(d.engine()) == before);
    d.forgetEvents();
    // A tap beside the button must open nothing, so there is one "open" event and not two.
    d.tap(Point{300, 300});
    d.tap("visit_btn");
    EXPECT_THAT(d.events(), ElementsAre("open https://example.org/7"));
    // The advert is still up, so this offer merely moves the clock to 100 seconds, where the close
    // starts the next interval.
    offerAt(100'000);
    d.tap("interstitial.close_btn");
    EXPECT_THAT(announced, ElementsAre("interstitalStarted", "interstitalStoped"));

    server->serve("/games/init", R"({"result": {"interstitial_timer": 45}})");
    send(stageEvent::hideYoYo);
    // The close at 100'000 and the new interval of 45 seconds make 145'000 the first time that
    // will do. This is one millisecond short of it.
    EXPECT_FALSE(offerAt(144'999));
    d.wait(1);
    d.leaveChapter();
    EXPECT_TRUE(d.sees("interstitial"));
    d.key(Key::Back);
    EXPECT_FALSE(d.sees("interstitial"));
    EXPECT_TRUE(d.sees("levelSelect"));
}

TEST_F(AdvertTest, AFailingInterstitialIsAskedForEverMoreRarelyUntilItComes) {
    // The chapter has to be a number, so this reply counts as a failure although its status is
    // 200.
    server->serve("/adverts", R"({"chapter": "main"})");
    Driver& d = launch();
    mainStage().setFrameRate(0);
    d.wait(60'000);
    EXPECT_EQ(loadsOf("interstitial"), 6); // At 0, 1, 3, 7, 15 and 31 seconds.
    server->serve("/adverts", R"({"chapter": 0})");
    // The server has a usable reply by now, but nothing has been loaded at the moment of this
    // offer. By 64 seconds it has.
    EXPECT_FALSE(offerAt(61'000));
    EXPECT_TRUE(offerAt(64'000));

    d.key(Key::Back);
    d.wait(100);
    EXPECT_EQ(loadsOf("interstitial"), 2);
    d.wait(60 * 60'000); // It expires.
    EXPECT_EQ(loadsOf("interstitial"), 1);
}

TEST_F(AdvertTest, WithoutAnInterstitialAnOfferLoadsOneEvenOfflineButNotWithinFifteenSeconds) {
    server->answerWith(503);
    launch();
    // A load at 16'000 bars the offer at 31'000, exactly 15 seconds later, but not the one at
    // 32'000. The loads count although the server refuses them.
    for (const auto& [at, loads] : {std::pair{15'000, 0}, {16'000, 1}, {31'000, 0}, {32'000, 1}}) {
        offerAt(at);
        driver->wait(100);
        EXPECT_EQ(loadsOf("interstitial"), loads) << at;
    }
}

TEST_F(AdvertTest, TheBannerKeepsItsPlaceAcrossTheBackgroundAndGoesWithTheChapter) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, {1921, 1080}, {800, 900}}) {
        options.size = size;
        Driver& d = launchToGrid();
        d.openChapter(dozelip);
        send(stageEvent::showTopMiniBanner);
        // The place is in stage units, so it is the same for all three window shapes: (1024 - 320)
        // / 2 is 352, and at the bottom 768 - 50 is 718.
        EXPECT_EQ(d.object("banner").stageBounds(), (Rect{352, 0, 320, 50}));
        send(stageEvent::showBottomBanner);
        // Hiding the mini banner must leave the bottom banner alone.
        send(stageEvent::hideMiniBanner);
        d.background();
        EXPECT_FALSE(d.sees("banner"));
        d.foreground();
        EXPECT_EQ(d.object("banner").stageBounds(), (Rect{352, 718, 320, 50}));
        d.forgetEvents();
        d.tap("banner");
        EXPECT_THAT(d.events(), ElementsAre("open https://example.org/7"));

        d.background();
        // A request made in the background still counts, so the foreground must not bring the
        // banner back.
        send(stageEvent::hideBanner);
        d.foreground();
        EXPECT_FALSE(d.sees("banner"));
        send(stageEvent::showTopBanner);
        d.leaveChapter();
        EXPECT_FALSE(d.sees("banner"));
    }
}

TEST_F(AdvertTest, TheExitBannerShowsWithTheExitPopupAndRefreshesOnlyThen) {
    Driver& d = launch();
    d.wait(5000);
    // Called to clear the loads so far, so that the count below starts with the popup.
    loadsOf("exitBanner");
    d.key(Key::Back);
    d.background();
    EXPECT_FALSE(d.sees("exitBanner"));
    d.foreground();
    EXPECT_EQ(d.object("exitBanner").stageBounds(), (Rect{362, 0, 300, 250}));
    d.wait(31'000);
    EXPECT_EQ(loadsOf("exitBanner"), 2);
    d.tap("no_exit");
    d.wait(61'000);
    EXPECT_FALSE(d.sees("exitBanner"));
    // While it was visible, 31 seconds brought two loads; hidden for 61 seconds, it gets one.
    EXPECT_EQ(loadsOf("exitBanner"), 1);
}

} // namespace
} // namespace tv::hub
