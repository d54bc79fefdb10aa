#include "tests/chapters/envybird/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::envybird {
namespace {

// Keeps both passers-by far off the stage, so that nothing but the meter can end the date.
void keepWalkersAway(Visit& visit) {
    for (const char* walker : {"obstacle1_mc", "obstacle2_mc"}) {
        if (DisplayObject* container = visit.find(walker)) {
            container->x = 5000;
        }
    }
}

TEST(LevelLoop, TheFirstDatesMeterWinsOnItsSeventySixthTick) {
    Visit visit;
    visit.startLevel(1);
    visit.press(Point{520, 470});
    // The first tick's 1.6 still shows frame 1, so every tick from the second on moves the meter.
    int ticks = 1;
    int shown = visit.clip("kissBar_mc").currentFrame();
    bool held = true;
    while (!visit.clip("game_mc").clip("gameComplete_mc").isPlaying()) {
        keepWalkersAway(visit);
        const bool bonusPhase = visit.sees("bonus_mc");
        if (bonusPhase == held) {
            held ? visit.release() : visit.press(Point{520, 470});
            held = !held;
        }
        visit.step();
        const int frame = visit.clip("kissBar_mc").currentFrame();
        if (frame != shown) {
            ++ticks;
            shown = frame;
            if (ticks == 75) {
                EXPECT_EQ(frame, 119);
            }
        }
        ASSERT_LT(ticks, 77);
    }
    EXPECT_EQ(ticks, 76);
    visit.release();
}

// The win and the loss reach their ends on the same tick: the first decides, and the second
// leads nowhere, not to a level that does not exist.
TEST(LevelLoop, ADoubleEndOnOneTickDecidesOnce) {
    Visit visit(3);
    visit.startLevel(3);
    visit.clip("game_mc").clip("gameOver_mc").gotoAndPlay("play");
    visit.wait(200);
    visit.clip("game_mc").clip("gameComplete_mc").gotoAndPlay("play");
    const int lossLeft = 30 - visit.clip("game_mc").clip("gameOver_mc").currentFrame();
    const int winLeft = 25 - visit.clip("game_mc").clip("gameComplete_mc").currentFrame();
    ASSERT_GT(lossLeft, 0);
    for (int i = 0; i < lossLeft - winLeft; ++i) {
        visit.step();
    }
    visit.wait(2000);
    EXPECT_EQ(visit.count("analytics End Screen|Tap|"), 1);
    EXPECT_EQ(visit.count("analytics EVB - Win (3)|Tap|") +
                  visit.count("analytics EVB - Lose (3)|Tap|"),
              1);
    visit.tap(visit.sees("text_mc") ? "text_mc.play_btn" : "play_btn");
    EXPECT_TRUE(visit.saw("analytics EVB - Replay (3)|Tap|"));
    EXPECT_TRUE(visit.sees("fountain_mc")) << "the third date again";
}

TEST(LevelLoop, ALevelOneWinWithACatchSendsNoFirstAchievement) {
    Visit visit;
    visit.startLevel(1);
    visit.player.holding = Player::Holding::Always;
    visit.player.pranks = true;
    // She holds through the first walker only, then plays carefully.
    ASSERT_TRUE(visit.player.playUntil([&] { return visit.saw("sound EVB_Bell"); }));
    visit.player.holding = Player::Holding::Careful;
    ASSERT_TRUE(visit.player.finishLevel());
    EXPECT_FALSE(visit.saw("achievement ACH_1"));
    EXPECT_EQ(visit.stored("levelUnlocked"), "[1,1,0]") << "the next date is open and flushed";
}

// A finger that goes down in one date and comes up on its end screen fills no later meter.
TEST(LevelLoop, AHoldEndsWithAnyRelease) {
    Visit visit(3);
    visit.startLevel(2);
    visit.press(Point{520, 470});
    visit.wait(2000);
    EXPECT_GT(visit.clip("kissBar_mc").currentFrame(), 1);
    visit.clip("game_mc").clip("gameOver_mc").gotoAndPlay("play");
    visit.until("loose_mc", 5000);
    visit.release();
    visit.tap("play_btn");
    keepWalkersAway(visit);
    visit.wait(3000);
    EXPECT_EQ(visit.clip("kissBar_mc").currentFrame(), 1);
}

} // namespace
} // namespace tv::envybird
