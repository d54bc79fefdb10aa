/*
 * Checks what surrounds the play: the title, the level select, the clock, the end frames and the
 * requests sent to the hub. Each test opens its own Visit, works it by taps, presses and waits,
 * and then compares texts, frames, stored values and requests. takeRequests empties the list that
 * it returns, so each comparison covers only what came since the last one, and forgetEvents drops
 * what a test does not care about.
 */
#include "tests/chapters/splitsy/Visit.hpp"

#include "runtime/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace tv::splitsy {
namespace {

TEST(Shell, AFirstVisitOpensOnlyTheFirstParkAndTellsTheHubInOrder) {
    Visit visit;
    EXPECT_EQ(visit.textOf("start_btn.txt"), "Play");
    // An entry says that the park is open, not that it was won: the first is true before any play,
    // and three losses turn the second true.
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false]");
    EXPECT_EQ(visit.stored("bestScore"), "[5000,5000,5000]");

    visit.tap("start_btn");
    EXPECT_EQ(visit.takeRequests(), (Lines{"SPZ - Start game", "HIDEYOYO", "SHOWTOPBANNER"}));
    EXPECT_EQ(visit.clip("level_1").currentFrame(), 1);
    EXPECT_EQ(visit.clip("level_2").currentFrame(), 2);
    EXPECT_EQ(visit.clip("level_3").currentFrame(), 2);
    // A request sent by this tap would show up at the head of the next list.
    visit.tap("level_2");
    EXPECT_TRUE(visit.sees("level_2")); // Locked: nothing happens.

    visit.tap("level_1");
    EXPECT_EQ(visit.takeRequests(), (Lines{"Start Screen", "SPZ - Start Screen",
                                           "SHOWBOTMINIBANNER", "SPZ - Start Level 1"}));
    EXPECT_EQ(visit.textOf("txtTime"), "Time");
    EXPECT_EQ(visit.textOf("clockTxt"), "120");
}

// The cover beyond the stage lies over the level select that the root adds, and over the first
// level's popup.
TEST(Shell, TheCoverStaysOnTopOfAllThatTheRootShows) {
    Visit visit;
    visit.tap("start_btn");
    // Climbs from the shown object to the first ancestor that holds the cover. Later children are
    // drawn over earlier ones, so the cover is on top when it is that ancestor's last child.
    const auto onTop = [&](std::string_view shown) {
        const DisplayObject* cover = nullptr;
        for (const Sprite* up = visit.object(shown).parent(); cover == nullptr; up = up->parent()) {
            cover = up->find("maskClip");
        }
        const Sprite& root = *cover->parent();
        return root.childIndex(*cover) == root.numChildren() - 1;
    };
    EXPECT_TRUE(onTop("level_1"));
    visit.tap("level_1");
    visit.wait(2000);
    EXPECT_TRUE(visit.sees("pop1.txt"));
    EXPECT_TRUE(onTop("pop1.txt"));
}

TEST(Shell, EachLevelCountsItsClockDownTwentyFiveTicksASecond) {
    // The first level's tutorial holds its clock.
    for (const auto& [level, start, counts] : {std::tuple{1, 120, 0}, {2, 120, 1}, {3, 150, 1}}) {
        // The first count falls within the first 20 ticks, and by tick 260 there are ten, as 260 /
        // 25 is 10.4. So the second park shows 119 and then 110, the third 149 and then 140, and
        // the first stays at 120.
        Visit visit(3);
        visit.startLevel(level);
        for (int tick = 0; tick < 20; ++tick) {
            visit.step();
        }
        EXPECT_EQ(visit.textOf("clockTxt"), std::to_string(start - counts)) << "level " << level;
        for (int tick = 20; tick < 260; ++tick) {
            visit.step();
        }
        EXPECT_EQ(visit.textOf("clockTxt"), std::to_string(start - 10 * counts))
            << "level " << level;
        EXPECT_EQ(visit.textOf("txtTime"), "Time") << "level " << level;
    }
}

TEST(Shell, ThreeLossesWhileTheNextParkIsLockedOpenIt) {
    Visit visit;
    for (int loss = 1; loss <= 3; ++loss) {
        // The first round starts from the title, the later ones from the end frame's level select.
        visit.startLevel(1);
        visit.forgetEvents();
        visit.loseByLust();
        EXPECT_EQ(visit.takeRequests(),
                  (Lines{"SPZ - Lose Level 1", "End Screen", "SPZ - End Screen", "SHOWYOYO",
                         "CHECKINTERSTITIAL", "SHOWTOPBANNER"}));
        EXPECT_EQ(visit.textOf("levelLose.txt1"), "Caught!");
        const bool opened = loss == 3;
        // Until the third loss the button is half faded and takes no touch. loseByLust has waited
        // out the fade-in, so the alpha is settled here.
        EXPECT_EQ(visit.object("next_btn").alpha, opened ? 1 : 0.5) << "loss " << loss;
        EXPECT_EQ(visit.canTouch("next_btn"), opened) << "loss " << loss;
    }
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false]");

    visit.tap("playAgain_btn");
    EXPECT_EQ(visit.takeRequests().front(), "SPZ - Try Again|Properties|Level 1");
    visit.loseByLust(); // Its next level is open: this one does not count.
    visit.tap("next_btn");
    EXPECT_EQ(visit.takeRequests().back(), "SPZ - Start Level 2");
}

TEST(Shell, TheLastParksLossesCountButOpenNothing) {
    Visit visit(3);
    visit.startLevel(3);
    visit.loseByLust();
    // No park follows the third, so its end frame has no button for one.
    EXPECT_FALSE(visit.sees("next_btn"));
    EXPECT_EQ(visit.object("playAgain_btn").x, 400);
    for (const auto& [button, request] : {std::pair{"snap_more_games", "SHOWMOREGAMES"},
                                          {"snap_rate_us", "RATEUS"},
                                          {"share_btn", "ACHIEVEMENTS"}}) {
        visit.forgetEvents();
        visit.tap(button);
        EXPECT_EQ(visit.takeRequests(), Lines{request});
        visit.engine().alerts().answer(0); // The hub may say that it is offline.
    }
    visit.tap("levelSelect_btn");
    EXPECT_TRUE(visit.sees("level_3"));
}

TEST(Level, TheDogHoldsTheOldManDownAndTheClockRunsOut) {
    Visit visit(2);
    visit.startLevel(2);
    visit.wait(20000);
    // The meter has to have risen first, or the low reading after the dog would prove nothing.
    EXPECT_GT(visit.clip("lustMeter_mc.meterMc").currentFrame(), 20);
    visit.press("lustMeter_mc.heartMc");
    EXPECT_EQ(visit.clip("doggy_mc").currentFrame(), 2);
    visit.wait(5000);
    EXPECT_LE(visit.clip("lustMeter_mc.meterMc").currentFrame(), 3);
    // Held for the rest of the level, the clock ends it two ticks past its two minutes.
    visit.forgetEvents();
    // The waits add up to 120 s, about 2880 ticks at 24 a second, while 120 counts of 25 ticks
    // take 3000. The level is therefore still on after this wait and ends some 5 s later, within
    // the 10 s allowed below.
    visit.wait(95000);
    EXPECT_FALSE(visit.sees("levelLose"));
    EXPECT_TRUE(visit.waitFor([&] { return visit.sees("levelLose"); }, 10000));
    visit.release();
    EXPECT_EQ(visit.takeRequests().front(), "SPZ - Lose Level 2");
}

} // namespace
} // namespace tv::splitsy
