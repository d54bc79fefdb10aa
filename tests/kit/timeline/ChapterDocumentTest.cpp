#include "timeline/DocumentFixture.hpp"

#include "tests/support/Files.hpp"

namespace tv::kit {
namespace {

using Gate = DocumentOptions::Gate;

struct ChapterDocumentTest : DocumentFixture {
    std::string storePath() { return LocalStore::pathOf(context().dataFolder(), "hub", "42"); }
    std::string onDisk() { return normal(test::contentsOf(storePath())); }
    static std::string normal(std::string_view json) {
        return Value::parseJson(json).value_or(Value()).toJson();
    }
};

TEST_F(ChapterDocumentTest, TalksToTheHubOnlyOnceItIsShown) {
    appScope().resources().add("default-record.xml", R"(<Record><Row B="built in"/></Record>)");
    load();
    Hub::hideYoYo();
    Hub::logEvent("too early");
    Hub::unlockAchievement("ACH_1");
    EXPECT_EQ(root->text("caption").text(), "built in");

    show();
    EXPECT_EQ(root->text("caption").text(), "from the hub");
    Hub::hideYoYo();
    Hub::unlockAchievement("ACH_2");
    root->gotoAndStop("title");
    Hub::sendOnClick(root->child("maskClip"), stageEvent::showTopBanner);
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
    EXPECT_EQ(root->text("loadingProgress.percentDisplay").text(), "25");
    EXPECT_EQ(root->child("loadingProgress.bar").scaleX, 0.25);
}

TEST_F(ChapterDocumentTest, TheFirstRunStoresExactlyItsKeysAndAFlushKeepsChanges) {
    options.record._stars = Value::repeated(3, 0);
    options.record._bestTIME = "0:0";
    options.record.pushKeys = GameObj::PushKeys::Fixed;
    load();
    EXPECT_EQ(onDisk(), normal(R"({"previouslyViewed": true, "levelScore": [0,0,0],
        "levelCompleted": [true,false,false], "_bestTIME": "0:0", "pushNotificationId": "1",
        "pushNotificationShown": true, "pushNotificationNum": "1"})"));

    root->gameObj().unlock(2);
    root->gameObj().unlock(4);
    root->gameObj()._bestTIME = "1:5";
    EXPECT_EQ(root->sharedObjectData().get("levelCompleted"), Value::list({true, true, false}));
    EXPECT_EQ(root->sharedObjectData().get("_bestTIME"), "0:0");
    root->flushSharedObjectData();

    restart();
    load();
    EXPECT_TRUE(root->gameObj().isUnlocked(2));
    EXPECT_EQ(root->gameObj()._bestTIME, "1:5");
}

TEST_F(ChapterDocumentTest, ADamagedStoreKeepsItsValidProgress) {
    const std::string damaged =
        R"({"levelCompleted": [false, true], "levelScore": "lots", "star": [2, 9], "own": 1})";
    test::putFile(storePath(), damaged);
    options.record._stars = Value::repeated(3, 0);
    options.record.starsKey = "star";
    options.storeSetUp = DocumentOptions::StoreSetUp::OnStage;
    load();
    root->flushSharedObjectData();
    EXPECT_EQ(onDisk(), normal(damaged)) << "a flush before the set-up";

    show();
    EXPECT_EQ(onDisk(), normal(R"({"previouslyViewed": true, "levelScore": [0,0,0], "own": 1,
        "levelCompleted": [true,true,false], "star": [2,0,0]})"));
}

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
    EXPECT_EQ(news(), (Lines{"pauseGame", "pauseGame", "resumeGame", "pauseGame"}));
}

TEST_F(ChapterDocumentTest, ThePlayersOwnMuteSurvivesAPause) {
    options.muteButton.position = {980, 50};
    open();
    VolumeControl& button = root->createVolumeControl();
    EXPECT_EQ(button.position(), (Point{980, 50}));
    button.y = 135;
    EXPECT_EQ(&root->createVolumeControl(), &button);
    EXPECT_EQ(button.y, 135);

    tap(button);
    root->dispatchEvent(lifeCycle::paused);
    root->dispatchEvent(lifeCycle::resumed);
    EXPECT_TRUE(sounds().muteStatus() && button.looksMuted());
    tap(button);
    EXPECT_FALSE(sounds().muteStatus() || button.looksMuted());
}

TEST_F(ChapterDocumentTest, AMuteButtonWithoutAPlaceStandsWholeOnTheStage) {
    open();
    const Rect box = root->createVolumeControl().stageBounds();
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(box.intersection({0, 0, stageWidth, stageHeight}), box);
}

TEST_F(ChapterDocumentTest, CanIgnoreThePause) {
    options.followsLifeCycle = false;
    open();
    root->dispatchEvent(lifeCycle::paused);
    EXPECT_EQ(mainStage().frameRate(), defaultFrameRate);
    EXPECT_FALSE(sounds().muteStatus());
}

} // namespace
} // namespace tv::kit
