#include "tests/chapters/splitsy/Visit.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

namespace tv::splitsy {
namespace {

// The blue girl watches her man throughout the tutorial, and the green girl only once.
TEST(Tutorial, ItHoldsTheClockAndTheOldManUntilTheDogHasBeenSent) {
    Visit visit;
    visit.startLevel(1);
    visit.wait(2000);
    EXPECT_EQ(visit.clip("popupMc").currentFrame(), 2);
    EXPECT_FALSE(visit.canTouch("pop1.txt")); // The scene beneath it takes the touches.

    visit.press("boy2_mc.bar_mc.heartMc");
    visit.step();
    visit.step();
    visit.release();
    EXPECT_EQ(visit.clip("life3_mc").currentFrame(), 2);

    visit.press("boy3_mc.bar_mc.heartMc");
    visit.release();
    EXPECT_EQ(visit.clip("girl2_mc").currentFrame(), 3);
    EXPECT_EQ(visit.clip("girl3_mc").currentFrame(), 3);
    EXPECT_TRUE(visit.waitFor([&] { return visit.sees("nextBtn2"); }, 4000));
    EXPECT_TRUE(visit.sees("girl3_mc.exclamation_mc"));
    const int lust = visit.clip("lustMeter_mc.meterMc").currentFrame();
    EXPECT_GT(lust, 1);
    visit.wait(2000);
    EXPECT_EQ(visit.clip("lustMeter_mc.meterMc").currentFrame(), lust); // Held on the page.
    EXPECT_EQ(visit.clip("girl3_mc").currentFrame(), 3);
    EXPECT_EQ(visit.clip("girl3_mc").child<MovieClip>("motion_mc").currentFrame(), 55);
    EXPECT_EQ(visit.textOf("clockTxt"), "120");

    visit.tap("nextBtn2");
    EXPECT_EQ(visit.clip("popupMc").currentFrame(), 5);
    visit.tap("lustMeter_mc.heartMc");
    EXPECT_FALSE(visit.sees("popupMc")); // Off the stage.
    visit.wait(1100);
    EXPECT_EQ(visit.textOf("clockTxt"), "119");
}

// The green girl never tests her man while the tutorial waits on its first page, so his heart can
// be held long enough for the main girl to finish her throw.
TEST(Tutorial, AMainGirlWhoseThrowRunsItsCourseTossesAChocolateToEachBench) {
    Visit visit;
    visit.startLevel(1);
    visit.wait(2000);
    MovieClip& level = visit.clip("lvl_mc");
    const auto tossed = [&] {
        return level.find<MovieClip>("choclateBoy1_mc")->currentFrame() > 1;
    };
    visit.press("boy3_mc.bar_mc.heartMc");
    int throwing = 0;
    for (int tick = 0; tick < 120 && !tossed(); ++tick) {
        visit.step();
        if (visit.clip("mainGirl_mc").currentFrame() == 2) {
            ++throwing;
        }
    }
    EXPECT_EQ(throwing, 75);
    for (int bench = 1; bench <= 3; ++bench) {
        EXPECT_EQ(
            level.find<MovieClip>("choclateBoy" + std::to_string(bench) + "_mc")->currentFrame(), 2)
            << "bench " << bench;
    }
    visit.release();
    EXPECT_EQ(visit.clip("mainGirl_mc").currentFrame(), 3);
}

// Left on the dark heart's page until she has turned back and watched to the end, the green girl
// keeps facing her man and looks at him no more.
TEST(Tutorial, AGreenGirlWhoseWatchingEndsUnderTheTutorialKeepsFacingHerMan) {
    Visit visit;
    visit.startLevel(1);
    visit.wait(2000);
    visit.press("boy3_mc.bar_mc.heartMc");
    visit.release();
    ASSERT_TRUE(visit.waitFor([&] { return visit.sees("nextBtn2"); }, 4000));
    visit.tap("nextBtn2");
    MovieClip& girl = visit.clip("girl3_mc");
    ASSERT_TRUE(visit.waitFor(
        [&] {
            return girl.currentFrame() == 2 &&
                   girl.child<MovieClip>("motion_mc").currentFrame() == 60;
        },
        8000));
    visit.wait(3000);
    EXPECT_EQ(girl.currentFrame(), 2);
    visit.press("boy3_mc.bar_mc.heartMc");
    visit.wait(2000);
    visit.release();
    EXPECT_EQ(visit.clip("life1_mc").currentFrame(), 1);
    EXPECT_EQ(girl.currentFrame(), 2);
}

} // namespace
} // namespace tv::splitsy
