/*
 * Follows a chapter from the tap on its tile to the unloading of its module, with the
 * interruptions that can come between. The dozelip module writes "probe" events for what it is
 * told, so the tests can check the order of the host's calls from the chapter's side. Taking
 * events removes them from the trace, so each check sees what happened since the one before.
 */
#include "contract/Events.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ChapterHostTest : test::HubFixture {
    // Forgets the events of opening, so that a test starts with the chapter running and an empty
    // trace.
    Driver& play() {
        launchToGrid().openChapter(dozelip);
        driver->forgetEvents();
        return *driver;
    }
};

TEST_F(ChapterHostTest, HandsOverBeforeShowingAndClosesBeforeUnloading) {
    options.language = "de";
    Driver& d = launchToGrid();
    d.tap("name_2");
    EXPECT_THAT(d.take("analytics"), ElementsAre("Open Dozelip|Tap|"));
    EXPECT_EQ(d.clip("waiting_mc").currentLabel(), "loading");
    d.until("probe");
    // The chapter gets its title and language before it is shown, so it never appears without
    // them.
    EXPECT_THAT(d.take("probe"), ElementsAre("made", "handed \"Dozelip\" in de", "shown"));
    EXPECT_FALSE(d.sees("waiting_mc"));

    d.key(Key::Back);
    EXPECT_THAT(d.take("probe"), ElementsAre("paused"));
    // Button 1 stays and button 2 leaves, which is what answer(1) and answer(2) mean in these
    // tests.
    EXPECT_EQ(d.textOf("alertButton1") + "/" + d.textOf("alertButton2"), "Nein/Ja");
    EXPECT_TRUE(d.sees("HomePopup"));
    d.tap("alertButton1");
    EXPECT_THAT(d.take("probe"), ElementsAre("resumed"));
    EXPECT_FALSE(d.sees("HomePopup"));

    mainStage().dispatchEvent(stageEvent::chapterCompleted);
    d.tap("btnHome");
    d.answer(2);
    // "closed" has to come before "gone": the chapter's own code is needed to close it, and
    // unloading takes that code away.
    EXPECT_THAT(d.take("probe"), ElementsAre("pressed", "paused", "closed while sounding", "gone"));
    EXPECT_EQ(LoadedModule::mappedCount(), 0);
    EXPECT_EQ(mainStage().frameRate(), 24);
    EXPECT_TRUE(PackageStatics::find()->isSoundMuted);
    EXPECT_TRUE(d.sees("name_2.heart_mc"));
    EXPECT_FALSE(d.sees("name_1.heart_mc"));

    // The heart is there after a new launch too, so the completion was stored.
    EXPECT_TRUE(launchToGrid().sees("name_2.heart_mc"));
}

TEST_F(ChapterHostTest, TheBackgroundPausesButDoesNotAnswerTheLeaveQuestion) {
    Driver& d = play();
    d.background();
    EXPECT_EQ(globalVolume(), 0);
    d.foreground();
    EXPECT_EQ(globalVolume(), 1);
    EXPECT_THAT(d.take("probe"), ElementsAre("paused", "resumed"));

    d.key(Key::Back);
    d.tap(Point{100, 700});
    d.key(Key::Back); // The hub lets it through.
    // The question is already open, so asking again must not leave a second one behind after the
    // answer.
    hub().host.closeGame();
    d.background();
    d.foreground();
    d.answer(1);
    // Coming to the foreground does not resume the chapter while the question is open; the answer
    // does.
    EXPECT_THAT(d.take("probe"), ElementsAre("paused", "key", "paused", "resumed"));
    EXPECT_FALSE(d.sees("alert"));
}

TEST_F(ChapterHostTest, LeavingCancelsALoadAndStayingLetsItFinish) {
    Driver& d = launchToGrid();
    d.tap("name_2");
    d.tap("btnHome");
    d.answer(2);
    d.wait(1000);
    // The load was cancelled before the chapter was made, so the probe has nothing to tell.
    EXPECT_THAT(d.take("probe"), IsEmpty());
    EXPECT_EQ(LoadedModule::mappedCount(), 0);

    d.tap("name_2");
    d.key(Key::Back);
    d.answer(1);
    d.until("probe");
    EXPECT_THAT(d.take("probe"), ElementsAre("made", "handed \"Dozelip\" in en", "shown"));
}

TEST_F(ChapterHostTest, AMissingOrBrokenModuleShowsAPictureAndLeadsBackToTheSamePage) {
    test::putFile(options.game.modulesFolder + "/arrowbee.so", "no module at all");
    Driver& d = launchToGrid();
    d.tap("right_btn");
    for (const char* tile : {"name_6", "name_7"}) {
        d.tap(tile);
        d.until("failure_txt", 1000);
        d.tap("btnHome");
        d.answer(2);
        // Six tiles make a page, so the second page has 6 to 11, and going home must not fall back
        // to the first.
        EXPECT_THAT(tiles(), ElementsAre(6, 7, 8, 9, 10, 11));
    }
}

TEST_F(ChapterHostTest, WithoutAlertsTheBackKeyLeavesAtOnce) {
    options.offersAlerts = false;
    Driver& d = play();
    d.key(Key::Back);
    EXPECT_THAT(d.take("probe"), ElementsAre("paused", "closed while sounding", "gone"));

    // This would raise an alert as well, and must be passed over just like the question about
    // leaving.
    mainStage().dispatchEvent(stageEvent::rateUs);
    d.key(Key::Back);
    EXPECT_THAT(d.take("alert"), IsEmpty());
    EXPECT_TRUE(d.sees("tap_click"));
}

TEST_F(ChapterHostTest, TheSoundToggleHidesItsPressAndLastsForTheRun) {
    Driver& d = play();
    d.tap("volumeControl");
    // There is no "pressed" from the probe, so the chapter did not notice the tap on the button.
    EXPECT_THAT(d.events(), ElementsAre("analytics Sound OFF|Tap|"));
    d.background();
    d.foreground();
    d.leaveChapter();
    d.openChapter(dozelip);
    // Neither the return from the background nor a newly opened chapter may turn the sound back
    // on.
    EXPECT_EQ(globalVolume(), 0);
    EXPECT_EQ(d.clip("volumeControl").currentFrame(), 2);

    d.forgetEvents();
    d.tap("volumeControl");
    EXPECT_THAT(d.events(), ElementsAre("analytics Sound ON|Tap|"));
    EXPECT_EQ(globalVolume(), 1);
}

TEST_F(ChapterHostTest, AWideWindowHasTheButtonsAtItsEdgesAndNothingOfTheChapterInItsBands) {
    options.size = {1920, 1080};
    Driver& d = launchToGrid();
    // 768 units fill the height of 1080 pixels, so 1920 pixels show about 1365 units. That leaves
    // 170 whole units on either side of the 1024, and 1024 + 2 * 170 is 1364.
    EXPECT_EQ(hub().appRect, (Rect{-170, 0, 1364, 768}));
    EXPECT_EQ(d.object("right_btn").x, 1164);
    d.openChapter(dozelip);
    EXPECT_EQ(d.object("btnHome").position(), (Point{-165, 40}));
    EXPECT_NEAR(d.object("volumeControl").stageBounds().right(), 1189, 1);
    EXPECT_NEAR(d.object("volumeControl").stageBounds().top(), 40, 1);

    constexpr std::uint32_t probeGreen = 0xff00ff00;
    const auto pixelAt = [&](double x) { return drawToImage(hub(), {x, 400, 1, 1}).pixels[0]; };
    EXPECT_EQ(pixelAt(0), probeGreen);
    // The first and last column of each band, right up to the chapter's edges at 0 and 1024.
    for (const double x : {-170, -1, 1024, 1193}) {
        EXPECT_NE(pixelAt(x), probeGreen) << x;
        // The top byte is the alpha, so the bands are painted and not left transparent.
        EXPECT_EQ(pixelAt(x) >> 24, 0xffU) << x;
    }
}

TEST_F(ChapterHostTest, OfflineAChapterThatIsNotDownloadedOnlyAlerts) {
    Driver& d = launchToGrid();
    const std::string alert = "alert |" + hub().texts.packageText()["BI"];
    d.tap("right_btn");
    d.tap("right_btn");
    d.tap("name_16");
    // The alert has to be answered before the next tile can be tapped.
    d.answer(1);
    d.tap("right_btn");
    d.tap("name_18");
    EXPECT_THAT(d.events(), ElementsAre("analytics No Internet - WJ|Tap|", alert, alert));
    EXPECT_EQ(hub().screen(), Screen::Grid);
}

} // namespace
} // namespace tv::hub
