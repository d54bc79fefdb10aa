/*
 * Checks the kiss game that follows the street: when its clock starts, which bubbles count, how
 * the score is made up and what a pause does to it. The visit's player runs each level until
 * timerMC shows, and from there the tests mostly tap and wait by themselves. A bubble is ripe at
 * frame 10, and the meter is read from the current frame of hunk_Bar.
 */
#include "chapters/dorkbolt/Levels.hpp"
#include "tests/chapters/dorkbolt/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::dorkbolt {
namespace {

void reachDate(Visit& visit, int level) {
    visit.startLevel(level);
    // A failed assertion ends only this helper. The test that called it goes on, with the failure
    // recorded.
    ASSERT_TRUE(visit.player.playUntil("timerMC"));
}

int secondsLeft(Visit& visit) {
    return std::stoi(visit.textOf("timer_txt"));
}

int meter(Visit& visit) {
    return visit.clip("hunk_Bar").currentFrame();
}

void kissNextBubble(Visit& visit) {
    ASSERT_TRUE(visit.waitFor(
        [&] { return visit.sees("myHeart") && visit.clip("myHeart").currentFrame() == 10; }));
    visit.tap("myHeart");
}

TEST(KissGame, TheTutorialsKissCountsAndTheClockWaitsForTheFirstRealBubble) {
    Visit visit;
    reachDate(visit, 1);
    visit.wait(2000);
    visit.tap("hunk_Tuto.tut_Next");
    visit.tap("couple_mc");
    EXPECT_TRUE(visit.sees("hunk_Tuto.txt_2"));
    visit.tap("tut_Heart");
    EXPECT_EQ(meter(visit), 10);
    visit.tap("hunk_Tuto.tut_Next");
    visit.tap("hunk_Tuto.tut_Next");
    EXPECT_FALSE(visit.sees("hunk_Tuto"));

    // The first real bubble comes after 2400 ms and starts the clock. 990 ms later the first
    // second is not yet over; the next 20 ms complete it.
    visit.wait(2400 + 990);
    EXPECT_EQ(secondsLeft(visit), 20);
    visit.wait(20);
    EXPECT_EQ(secondsLeft(visit), 19);
}

TEST(KissGame, TheFirstBubbleAndTheClockWaitUntilTheSceneHasSlidIn) {
    for (const int level : {2, 4}) {
        SCOPED_TRACE(level);
        Visit visit(4);
        reachDate(visit, level);
        MovieClip& scene = visit.clip("minigame_hunk");
        const auto bubbles = [&] { return scene.clip("emptyheart_mc").children().size(); };
        ASSERT_GT(scene.x, 0);
        while (scene.x > 0) {
            // Checked on each frame of the slide, so a bubble that came early would be noticed
            // even if it were gone by the end.
            EXPECT_EQ(bubbles(), 0) << scene.x;
            visit.step();
        }
        EXPECT_EQ(bubbles(), 1);
        const int seconds = levels[level - 1].kiss.seconds;
        visit.wait(990);
        EXPECT_EQ(secondsLeft(visit), seconds);
        visit.wait(40);
        EXPECT_EQ(secondsLeft(visit), seconds - 1);
    }
}

TEST(KissGame, OnlyARipeBubbleGivesAKissAndBubblesKeepClearOfTheScene) {
    Visit visit(3);
    reachDate(visit, 3);
    visit.wait(3000);
    // Each kiss adds 6, but the eighth goes from 42 to 50 instead of 48 and fills the meter.
    for (const int expected : {6, 12, 18, 24, 30, 36, 42, 50}) {
        const int before = meter(visit);
        visit.waitFor(
            [&] { return visit.sees("myHeart") && visit.clip("myHeart").currentFrame() < 10; });
        const DisplayObject& bubble = visit.object("myHeart");
        for (const char* obstacle : {"couple_mc", "kissmeter_mc", "timerMC"}) {
            EXPECT_FALSE(bubble.hitTestBox(visit.object(obstacle))) << obstacle;
        }
        // Kept as a point, because the same spot is tapped again after the bubble has been kissed.
        const Point middle = bubble.stageBounds().center();
        visit.tap(middle);
        EXPECT_EQ(meter(visit), before);
        kissNextBubble(visit);
        // Must add nothing: a bubble gives one kiss, however often its place is tapped.
        visit.tap(middle);
        EXPECT_EQ(meter(visit), expected);
    }
    visit.wait(1090);
    EXPECT_FALSE(visit.sees("customLevelWin"));
    visit.wait(20);
    EXPECT_TRUE(visit.sees("customLevelWin"));
}

TEST(KissGame, TheScoreLosesTenASecondAndAHundredABumpAndOnlyTheBestIsKept) {
    Visit visit(2);
    visit.startLevel(2);
    visit.player.running = Player::Running::Ram;
    ASSERT_TRUE(visit.player.playUntil("geekBar"));
    // She rams just until the first creep has caught her, then dodges, so that this run costs a
    // single bump.
    visit.player.running = Player::Running::Dodge;
    ASSERT_TRUE(visit.player.playUntil("timerMC"));
    ASSERT_EQ(visit.object("life2").alpha, 1);
    for (int kiss = 0; kiss < 5; ++kiss) {
        kissNextBubble(visit);
    }
    // The last kiss comes so late that time runs out on a full meter, which still wins.
    visit.waitFor([&] { return secondsLeft(visit) == 1; });
    kissNextBubble(visit);
    visit.until("customLevelWin", 1000);
    // 10000 less 100 for the bump and 250 for all 25 seconds.
    EXPECT_EQ(visit.stored("levelScore"), "[0,9650,0,0]");

    visit.tap("btn_playAgain");
    ASSERT_TRUE(visit.player.playUntil("timerMC"));
    ASSERT_EQ(visit.object("life3").alpha, 1);
    int left = 0;
    ASSERT_TRUE(visit.player.playUntil([&] {
        // Keeps the last reading, since the timer may be gone by the time the win shows. With 15
        // seconds left the score would be 10000 - 10 * 10 = 9900.
        left = visit.sees("timer_txt") ? secondsLeft(visit) : left;
        return visit.sees("customLevelWin");
    }));
    const std::string best = "[0," + std::to_string(10000 - 10 * (25 - left)) + ",0,0]";
    EXPECT_EQ(visit.stored("levelScore"), best);

    visit.tap("btn_playAgain");
    ASSERT_TRUE(visit.player.playUntil("timerMC"));
    // Five idle seconds cost 50 points, so this win should score lower and must not replace the
    // best.
    visit.wait(5000);
    ASSERT_TRUE(visit.player.finishLevel());
    EXPECT_EQ(visit.stored("levelScore"), best);
}

TEST(KissGame, AHubPauseCostsNoSecondAndTimeRunsOutAfterIt) {
    Visit visit(2);
    reachDate(visit, 2);
    visit.wait(3500);
    // Three full seconds of the 25 are gone. The same number after a minute's pause shows that the
    // clock stood still.
    EXPECT_EQ(secondsLeft(visit), 22);
    visit.key(Key::Back);
    visit.wait(60000);
    visit.answer(1); // Stay.
    EXPECT_EQ(secondsLeft(visit), 22);

    kissNextBubble(visit);
    EXPECT_EQ(meter(visit), 9);
    visit.waitFor([&] { return secondsLeft(visit) == 1; });
    // The last second is not over after 900 ms, and the lost scene must not show before it is; 110
    // ms more take it past the end.
    visit.wait(900);
    EXPECT_FALSE(visit.sees("hunkMC"));
    visit.wait(110);
    EXPECT_TRUE(visit.sees("hunkMC"));
}

} // namespace
} // namespace tv::dorkbolt
