/*
 * Opens the level select, win and game over overlays on a shown document, taps their buttons and
 * reads from the news where each tap led. news() returns only what came in since it was last
 * called, so a test can compare one step at a time. Scores and unlocked levels are checked in the
 * store on disk as well, and a last test covers the wiring of buttons by name.
 */
#include "timeline/DocumentFixture.hpp"

#include "tests/support/Files.hpp"

namespace tv::kit {
namespace {

struct OverlaysTest : DocumentFixture {
    Lines layers() {
        Lines names;
        for (const auto& child : root->children()) {
            names.push_back(child->name);
        }
        return names;
    }
};

TEST_F(OverlaysTest, OnlyOpenTilesStartTheirLevel) {
    options.levelSelect = {.position = {325, 246},
                           .music = "rising",
                           .eventsOnOpening = {stageEvent::hideYoYo},
                           .locked = {2, 0.6},
                           .logOnPress = {"Start Screen"},
                           .eventsOnPress = {stageEvent::showTopBanner}};
    open();
    root->gotoAndStop("title");
    root->createVolumeControl();
    sounds().playSound("blip");
    root->orvLevelSelect();
    // Opening the overlay swaps the sounds: its own music starts and what was playing is dropped.
    EXPECT_TRUE(sounds().isRegistered("rising") && !sounds().isRegistered("blip"));
    tick(3);

    // Level 2 is still locked, so its tile takes the frame and the alpha of the locked option, 2
    // and 0.6, and a tap on it starts nothing.
    MovieClip& locked = root->clip("customLevelSelect.level_2");
    EXPECT_EQ(locked.stageBounds().x, 425);
    EXPECT_EQ(locked.currentFrame(), 2);
    EXPECT_EQ(locked.alpha, 0.6);
    EXPECT_EQ(locked.text("id_txt").text(), "2");
    EXPECT_EQ(locked.clip("InnerMc").currentFrame(), 2);
    tap(locked);
    EXPECT_EQ(news(), Lines{"HIDEYOYO"});

    root->gameObj().unlock(2);
    root->orvLevelSelect();
    // Opening it again leaves one overlay, not two, and it stays first in the list, before the
    // volume control and the mask.
    EXPECT_EQ(layers(), (Lines{"customLevelSelect", "vc", "maskClip"}));
    tap(root->child("customLevelSelect.level_2"));
    // The second opening sends its HIDEYOYO too. The tap then logs, sends its event and starts the
    // level last, with the overlay already removed.
    EXPECT_EQ(news(), (Lines{"HIDEYOYO", "Start Screen", "SHOWTOPBANNER", "startLevel 2"}));
    EXPECT_EQ(root->gameObj().currentLevel, 2);
}

TEST_F(OverlaysTest, AWinKeepsTheBestScoreAndUnlocksTheNextLevel) {
    open();
    const struct {
        double score;
        int level;
        // A score that equals the best also gets the "high" look, as the third win shows. 499
        // after 500 gets the "custom" look and leaves the 500 stored.
        const char* look;
    } wins[] = {{500, 1, "high"}, {499, 1, "custom"}, {500, 1, "high"}, {70, 3, "high"}};
    for (const auto& [score, level, look] : wins) {
        root->doLevelWin(score, level);
        EXPECT_EQ(root->clip("customLevelWin").currentLabel(), look) << score;
    }
    tap(root->child("customLevelWin.btn_nextLevel"));
    EXPECT_EQ(news(), Lines{"skipLevel"}) << "a reused overlay routes once";

    const Value stored = *Value::parseJson(
        test::contentsOf(LocalStore::pathOf(context().dataFolder(), "hub", "42")));
    EXPECT_EQ(stored["levelScore"], Value::list({500, 0, 70}));
    // Winning level 1 opens level 2. Winning level 3 opens nothing, as no fourth level exists, and
    // does not mark level 3 itself.
    EXPECT_EQ(stored["levelCompleted"], Value::list({true, true, false}));
}

TEST_F(OverlaysTest, ButtonsLeadToTheirRoutes) {
    options.levelSelect.eventsOnOpening = {stageEvent::hideYoYo};
    options.endScreens.eventsOnOpening = {stageEvent::checkInterstitial};
    // The list counts from 0 and the buttons from 1, so this entry belongs to lose_thumb2.
    options.record._loseThumbClick[1] = "https://example.org/second";
    options.record._logoClick = "https://example.org/";
    open();
    const struct {
        // A null type opens the win overlay. The others go to doGameOver, which takes the type in
        // any of the spellings used here. Play again leads to playAgainLose from the win overlay,
        // and to playAgainWin from the completed game.
        const char *gameOverType, *button, *outcome;
    } cases[] = {
        {nullptr, "customLevelWin.btn_playAgain", "playAgainLose"},
        {nullptr, "customLevelWin.btn_continue", "gameComplete"},
        {nullptr, "customLevelWin.btn_levelSelect", "HIDEYOYO"},
        {"gameOver", "customGameOver.mc_playAgainAll.btn_nextLevel", "skipLevel"},
        {"GAMECOMPLETE", "customGameOver.mc_playAgainAll.btn_tryAgain", "playAgainLose"},
        {"gameOver", "customGameOver.lose_thumb2", "https://example.org/second"},
        {"GameComplete", "customGameOver.orv_logo", "https://example.org/"},
        {"gamecomplete", "customGameOver.btn_playAgain", "playAgainWin"},
    };
    for (const auto& [type, button, outcome] : cases) {
        if (type == nullptr) {
            root->doLevelWin(1, 1);
        } else {
            root->doGameOver(type, true, 1);
        }
        tap(root->child(button));
        // The exact hook name also proves that the overlay of the case before is gone, such as the
        // level select that the third case opens.
        EXPECT_EQ(news(), (Lines{"CHECKINTERSTITIAL", outcome})) << button;
    }
}

TEST_F(OverlaysTest, ADelayedGameOverCountsFrameTicks) {
    open();
    // One second is 24 ticks at 24 frames a second. After 23 of them the pause must hold the last
    // one back, and the 45 ms after the resume are just enough for it.
    root->doGameOver("gameOver", false, 2, 1);
    tick(23);
    root->dispatchEvent(lifeCycle::paused);
    wait(5000);
    EXPECT_FALSE(root->find("customGameOver"));
    root->dispatchEvent(lifeCycle::resumed);
    wait(45);
    const Weak<Sprite> overlay = root->child<Sprite>("customGameOver");
    // With false as the second argument there is no button to the next level; the cases above pass
    // true and tap it.
    EXPECT_FALSE(overlay->find("mc_playAgainAll.btn_nextLevel"));
    tick(50);
    // Two more seconds must not open the overlay again, so it is still the same object.
    EXPECT_EQ(root->find("customGameOver"), overlay.get());
}

// A chapter's own layout names its buttons: one that no frame has is a misspelling, not an option.
TEST_F(OverlaysTest, AWiredButtonThatNoFrameHasIsAFaultWithFileAndLine) {
    struct Wired : Overlay {
        using Overlay::Overlay;
        using Overlay::wire;
    };
    const Ref<Wired> overlay = make<Wired>(ClipSource("gameOver"));
    EXPECT_NO_THROW(overlay->wire({"mc_playAgainAll.btn_tryAgain", "lose_thumb2"}));
    try {
        overlay->wire({"mc_playAgainAll.btn_tryAgain", "mc_playAgainAll.btn_tryAgian"});
        ADD_FAILURE() << "no fault";
    } catch (const std::exception& fault) {
        // The text holds the line of the clip in the fixture file, so moving that clip means
        // changing the number here.
        EXPECT_STREQ(fault.what(), "clips/fixtures.xml:51: the overlay 'gameOver' has no button "
                                   "'mc_playAgainAll.btn_tryAgian' on any frame");
    }
}

} // namespace
} // namespace tv::kit
