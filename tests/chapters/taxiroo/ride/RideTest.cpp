/*
 * Steers single rides closely and checks the bar, the lives, the clock, the pause and the lessons
 * by what the screen shows. Most tests press and release the finger themselves and move time on
 * with wait, so an assertion belongs to the exact moment that the waits before it add up to. The
 * player steps in where a longer stretch of play is needed.
 */
#include "tests/chapters/taxiroo/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::taxiroo {
namespace {

constexpr Point kissSpot{512, 380};

// An empty bar is not to be seen.
double barScale(Visit& visit) {
    const DisplayObject* bar = visit.find("bar_mc");
    return bar != nullptr ? bar->scaleX : 0;
}

bool driverDrives(Visit& visit) {
    return visit.clip("driver_mc").currentLabel() == "drive";
}

TEST(Ride, AFullBarWinsOnlyWithTheFingerDown) {
    Visit visit(2);
    visit.startLevel(2);
    ASSERT_TRUE(visit.player.playUntil([&] { return barScale(visit) > 0.35; }));
    visit.release(kissSpot);
    // A press during a look would cost a life, so the test waits for him to drive again. The two
    // seconds that follow show that a full bar alone does not win.
    ASSERT_TRUE(visit.waitFor([&] { return driverDrives(visit); }));
    visit.wait(2000);
    EXPECT_TRUE(visit.sees("bg_mc"));
    EXPECT_FALSE(visit.sees("next_level"));

    visit.press(kissSpot);
    visit.wait(150);
    EXPECT_TRUE(visit.sees("next_level"));
    EXPECT_EQ(visit.clip("winText").currentFrame(), 2);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,false]");
}

TEST(Ride, AKissHeldThroughTheDriversLookCostsOneLifeAndIsBrokenOff) {
    Visit visit(2);
    visit.startLevel(2);
    visit.press(kissSpot);
    ASSERT_TRUE(visit.waitFor([&] { return !driverDrives(visit); }, 16000));
    EXPECT_TRUE(visit.saw("sound KVB_misslebeep3Sound"));
    visit.wait(500); // Still the warning: nobody sees yet.
    // The clip moves on one frame for each life lost: still frame 1 at 500 ms after he stops
    // driving, frame 2 at 800 ms.
    EXPECT_EQ(visit.clip("life_mc").currentFrame(), 1);
    visit.wait(300);
    EXPECT_EQ(visit.clip("life_mc").currentFrame(), 2);
    EXPECT_TRUE(visit.saw("sound KVB_heartBrkSound"));
    const double filled = barScale(visit);
    visit.wait(300);
    EXPECT_GT(barScale(visit), filled); // The kiss goes on until he has seen enough.
    visit.wait(300);
    const double broken = barScale(visit);
    visit.wait(200);
    // The finger is still down. The bar grew between 800 and 1100 ms, but from 1400 to 1600 ms it
    // must not change at all.
    EXPECT_EQ(barScale(visit), broken);
    EXPECT_EQ(visit.clip("couple_mc").currentLabel(), "reset");

    // A new kiss while he still glares costs a second life.
    visit.release(kissSpot);
    visit.press(kissSpot);
    visit.wait(100);
    EXPECT_EQ(visit.clip("life_mc").currentFrame(), 3);
}

TEST(Ride, ThePauseLiftsTheFingerAndHoldsTheClockButNotAPass) {
    Visit visit(2);
    visit.startLevel(2);
    visit.press(kissSpot);
    visit.wait(1000);
    visit.background();
    // No release was sent: going to the background has to end the kiss by itself.
    EXPECT_EQ(visit.clip("couple_mc").currentLabel(), "reset");
    const std::string clock = visit.textOf("time_txt");
    const double bar = barScale(visit);
    visit.wait(5000);
    EXPECT_EQ(visit.textOf("time_txt"), clock);
    EXPECT_EQ(barScale(visit), bar);
    visit.foreground();
    visit.wait(2100);
    EXPECT_NE(visit.textOf("time_txt"), clock);

    // Level 2's first vehicle comes at 72 seconds left, and is gone 15 seconds later, pause or not.
    ASSERT_TRUE(visit.waitFor([&] { return visit.textOf("time_txt") == "72"; }, 30000));
    visit.wait(500);
    ASSERT_TRUE(visit.sees("obstacle_mc"));
    visit.background();
    // Just 500 + 100 ms of ride time pass around the pause, so the clock still says 72, while the
    // vehicle's own 15 seconds run out during it.
    visit.wait(15000);
    visit.foreground();
    visit.wait(100);
    EXPECT_EQ(visit.clip("obstacle_mc").currentLabel(), "steady");
    EXPECT_EQ(visit.textOf("time_txt"), "72");
}

TEST(Ride, TheSecondLessonHoldsTheRideEvenThroughAPauseAndComesOncePerVisit) {
    Visit visit;
    visit.startLevel(1);
    visit.tap("nextBtn1");
    ASSERT_TRUE(visit.waitFor([&] { return visit.sees("nextBtn2"); }, 16000));
    const std::string clock = visit.textOf("time_txt");
    visit.background();
    visit.foreground();
    visit.wait(3000);
    EXPECT_EQ(visit.textOf("time_txt"), clock);
    for (std::string_view page : {"nextBtn2", "nextBtn3", "nextBtn4", "nextBtn5"}) {
        visit.tap(std::string(page));
        visit.wait(300);
    }
    EXPECT_FALSE(visit.sees("nextBtn5"));
    visit.wait(1100);
    EXPECT_NE(visit.textOf("time_txt"), clock);

    visit.player.kissing = Player::Kissing::Never;
    ASSERT_FALSE(visit.player.finishLevel());
    visit.tap("TryAgain_btn");
    EXPECT_FALSE(visit.sees("nextBtn1"));
    // The second lesson came within 16 seconds the first time, so an equal wait without it shows
    // that it is not repeated.
    visit.wait(16000);
    EXPECT_FALSE(visit.sees("nextBtn2"));
}

} // namespace
} // namespace tv::taxiroo
