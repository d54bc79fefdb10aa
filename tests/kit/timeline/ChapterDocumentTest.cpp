/*
 * Takes a chapter's root through loading, showing, pausing and closing, and checks what reaches
 * the hub, the store on disk, the sounds and the tweens. The fixture copies the options into the
 * document when it loads, so a test sets them first and then calls load() and show(), or open()
 * for both. Between those two calls the document has no hub, and several tests look at just that
 * state. A restart() followed by another load stands for the next run of the app over the same
 * store.
 */
#include "timeline/DocumentFixture.hpp"

#include "runtime/time/Tween.hpp"
#include "tests/support/Files.hpp"

namespace tv::kit {
namespace {

using Gate = DocumentOptions::Gate;

struct ChapterDocumentTest : DocumentFixture {
    std::string storePath() { return LocalStore::pathOf(context().dataFolder(), "hub", "42"); }
    std::string onDisk() { return normal(test::contentsOf(storePath())); }
    // Parsing and printing both sides takes differences of layout out of the comparison. Text that
    // does not parse becomes an empty value, so it shows up as a mismatch and not as a crash.
    static std::string normal(std::string_view json) {
        return Value::parseJson(json).value_or(Value()).toJson();
    }
};

TEST_F(ChapterDocumentTest, TalksToTheHubOnlyOnceItIsShown) {
    appScope().resources().add("default-record.xml", R"(<Record><Row B="built in"/></Record>)");
    load();
    Hub::hideYoYo();
    // Nothing sent before show() is kept for later: neither this line nor ACH_1 is in the news at
    // the end.
    Hub::logEvent("too early");
    Hub::unlockAchievement("ACH_1");
    EXPECT_EQ(root->text("caption").text(), "built in");

    show();
    EXPECT_EQ(root->text("caption").text(), "from the hub");
    Hub::hideYoYo();
    Hub::unlockAchievement("ACH_2");
    root->gotoAndStop("title");
    Hub::sendOnClick(root->child("maskClip"), stageEvent::showTopBanner);
    // The second event replaces the first on the same clip, so one tap sends RATEUS and no
    // SHOWTOPBANNER.
    Hub::sendOnClick(root->child("maskClip"), stageEvent::rateUs);
    tap(root->child("maskClip"));
    EXPECT_EQ(news(), (Lines{"HIDEYOYO", "ACH_2", "RATEUS"}));
}

TEST_F(ChapterDocumentTest, PlaysTheSoundCuesOfItsClipsOnce) {
    open();
    root->gotoAndStop("play");
    wait(1000);
    EXPECT_EQ(soundsStarted, Lines{"blip"});
}

// The gate decides when the document goes to its first screen: not at all, on the tick after it is
// shown, or already while it is being shown. Held goes back there on every tick checked, so the
// jump to "play" is undone by the next one, while the other gates let it stand.
TEST_F(ChapterDocumentTest, Gates) {
    const struct {
        Gate gate;
        const char *whenShown, *afterATick, *aTickAfterLeaving;
    } cases[] = {
        {Gate::Never, "", "", "play"},
        {Gate::AfterLoading, "", "title", "play"},
        {Gate::Held, "", "title", "title"},
        {Gate::OnStage, "title", "title", "play"},
    };
    options.firstScreen = "title";
    for (const auto& expected : cases) {
        restart();
        options.gate = expected.gate;
        open();
        EXPECT_EQ(root->currentLabel(), expected.whenShown);
        tick();
        EXPECT_EQ(root->currentLabel(), expected.afterATick);
        root->gotoAndStop("play");
        tick();
        EXPECT_EQ(root->currentLabel(), expected.aTickAfterLeaving);
    }
}

TEST_F(ChapterDocumentTest, TheLoadingBarFollowsTheLoadingUnseen) {
    load();
    Event progress(event::progress);
    progress.number = 0.257;
    root->dispatchEvent(progress);
    EXPECT_FALSE(root->child("loadingProgress").visible);
    // The percentage is cut, not rounded: 0.257 gives 25.7 and shows 25. The bar uses the cut
    // value too, hence 0.25 and not 0.257.
    EXPECT_EQ(root->text("loadingProgress.percentDisplay").text(), "25");
    EXPECT_EQ(root->child("loadingProgress.bar").scaleX, 0.25);
}

TEST_F(ChapterDocumentTest, TheFirstRunStoresExactlyItsKeysAndAFlushKeepsChanges) {
    // No starsKey is set here, so the stars do not appear in the stored keys below.
    options.record._stars = Value::repeated(3, 0);
    options.record._bestTIME = "0:0";
    options.record.pushKeys = GameObj::PushKeys::Fixed;
    load();
    EXPECT_EQ(onDisk(), normal(R"({"previouslyViewed": true, "levelScore": [0,0,0],
        "levelCompleted": [true,false,false], "_bestTIME": "0:0", "pushNotificationId": "1",
        "pushNotificationShown": true, "pushNotificationNum": "1"})"));

    root->gameObj().unlock(2);
    // Levels count from 1 and the record has three, so this call must change nothing and must not
    // lengthen the list.
    root->gameObj().unlock(4);
    root->gameObj()._bestTIME = "1:5";
    EXPECT_EQ(root->sharedObjectData().get("levelCompleted"), Value::list({true, true, false}));
    // An unlock goes into the shared data at once, but an assigned field gets there only with the
    // flush, so the old time is still found here.
    EXPECT_EQ(root->sharedObjectData().get("_bestTIME"), "0:0");
    root->flushSharedObjectData();

    restart();
    load();
    EXPECT_TRUE(root->gameObj().isUnlocked(2));
    EXPECT_EQ(root->gameObj()._bestTIME, "1:5");
}

// Each stored list is mended entry by entry. The first level is open again although the store says
// false, the missing third entries are filled in, the score that is no list becomes zeros, and of
// the stars [2, 9] the 2 stays while the 9 falls back to 0. The unknown key "own" is carried
// along.
TEST_F(ChapterDocumentTest, ADamagedStoreKeepsItsValidProgress) {
    const std::string damaged =
        R"({"levelCompleted": [false, true], "levelScore": "lots", "star": [2, 9], "own": 1})";
    test::putFile(storePath(), damaged);
    options.record._stars = Value::repeated(3, 0);
    options.record.starsKey = "star";
    // This puts the set-up off until show(), so the flush in between must leave the file as it
    // was.
    options.storeSetUp = DocumentOptions::StoreSetUp::OnStage;
    load();
    root->flushSharedObjectData();
    EXPECT_EQ(onDisk(), normal(damaged)) << "a flush before the set-up";

    show();
    EXPECT_EQ(onDisk(), normal(R"({"previouslyViewed": true, "levelScore": [0,0,0], "own": 1,
        "levelCompleted": [true,true,false], "star": [2,0,0]})"));
}

// The second pause finds the sound muted and the frame rate at 0. If it remembered those as the
// state to return to, one resume would leave the chapter silent and standing still.
TEST_F(ChapterDocumentTest, ASecondPauseRemembersThatTheFirstOneMuted) {
    options.frameRate = 30;
    open();
    sounds().playSound("rising");
    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::paused);
    EXPECT_TRUE(sounds().muteStatus() && root->isPaused());
    EXPECT_EQ(mainStage().frameRate(), 0);

    root->dispatchEvent(lifeCycle::resumed);
    EXPECT_FALSE(sounds().muteStatus() || root->isPaused());
    EXPECT_EQ(mainStage().frameRate(), 30);

    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::closed);
    EXPECT_FALSE(sounds().muteStatus() || sounds().isRegistered("rising"));
    EXPECT_EQ(mainStage().frameRate(), 30);
    // Closing a paused chapter lifts the mute and restores the frame rate, but does not call the
    // resume hook.
    EXPECT_EQ(news(), (Lines{"pauseGame", "pauseGame", "resumeGame", "pauseGame"}));
}

TEST_F(ChapterDocumentTest, ThePlayersOwnMuteSurvivesAPause) {
    options.muteButton.position = {980, 50};
    open();
    VolumeControl& button = root->createVolumeControl();
    EXPECT_EQ(button.position(), (Point{980, 50}));
    button.y = 135;
    // A second call returns the button that is there and leaves it where it was moved to, at 135
    // and not at the 50 of the options.
    EXPECT_EQ(&root->createVolumeControl(), &button);
    EXPECT_EQ(button.y, 135);

    tap(button);
    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::resumed);
    EXPECT_TRUE(sounds().muteStatus() && button.looksMuted());
    tap(button);
    EXPECT_FALSE(sounds().muteStatus() || button.looksMuted());
}

// A tween of a second, a delayed call after one and a paused tween, half way through at the pause.
struct PausedTweens {
    explicit PausedTweens(Sprite& root) : ball(root.addChild(make<Sprite>())) {
        tween(ball, 1).x(100).ease({});
        // The callback writes into this object, so it has to stay alive and in place until the
        // call has fired.
        delayedCall(1, &ball, [this] { called = true; });
        tween(ball, 1).y(100).ease({}).pause(0.2);
    }

    Sprite& ball;
    bool called = false;
};

TEST_F(ChapterDocumentTest, APauseHoldsTweensAndDelayedCallsTillTheResume) {
    open();
    PausedTweens tweens(*root);
    wait(500);
    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::paused);
    wait(5000);
    root->dispatchEvent(lifeCycle::resumed);
    tick();
    // Half of the way, 50, was covered before the pause and one frame of 1/24 second, about 4.2,
    // after the resume. The 5000 ms between must not count.
    EXPECT_NEAR(tweens.ball.x, 500.0 / 1000 * 100 + 100.0 / 24, 1);
    EXPECT_FALSE(tweens.called);
    wait(550);
    EXPECT_EQ(tweens.ball.x, 100);
    EXPECT_TRUE(tweens.called);
    // This tween was paused at 0.2 of its one second, which is 20 of 100, and the resume must not
    // set it going.
    EXPECT_NEAR(tweens.ball.y, 20, 1e-9) << "its own pause outlasts the hub's";

    // A close lets them go as well.
    tween(tweens.ball, 1).x(0).ease({});
    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::closed);
    wait(1050);
    EXPECT_EQ(tweens.ball.x, 0);
}

TEST_F(ChapterDocumentTest, AMuteButtonWithoutAPlaceStandsWholeOnTheStage) {
    open();
    const Rect box = root->createVolumeControl().stageBounds();
    // An empty box could pass the next check without any button to be seen.
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(box.intersection({0, 0, stageWidth, stageHeight}), box);
}

// With followsLifeCycle off, a pause leaves the frame rate, the sound, the tweens and the delayed
// calls running as before.
TEST_F(ChapterDocumentTest, CanIgnoreThePause) {
    options.followsLifeCycle = false;
    open();
    PausedTweens tweens(*root);
    root->dispatchEvent(lifeCycle::paused);
    EXPECT_EQ(mainStage().frameRate(), defaultFrameRate);
    EXPECT_FALSE(sounds().muteStatus());
    wait(1050);
    EXPECT_EQ(tweens.ball.x, 100);
    EXPECT_TRUE(tweens.called);
}

} // namespace
} // namespace tv::kit
