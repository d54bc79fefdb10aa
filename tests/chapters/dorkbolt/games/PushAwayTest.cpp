/*
 * Runs the heroine into a creep on purpose and plays the tapping game that follows, once with
 * quick taps and once with hardly any. bumpInto takes a fresh visit as far as the tutorial card,
 * and each test goes on from there with its own touches. Positions and the bar's scale are read
 * from the live display objects, so the references follow the game as it steps.
 */
#include "tests/chapters/dorkbolt/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::dorkbolt {
namespace {

constexpr Point anywhere{512, 500};

// A failed assertion in here ends only this helper, and the calling test goes on.
void bumpInto(Visit& visit, int level) {
    visit.startLevel(level);
    visit.player.running = Player::Running::Ram;
    ASSERT_TRUE(visit.player.playUntil("geek_Tuto"));
}

TEST(PushAway, FiveTapsASecondPushHimAwayInEveryLevel) {
    for (int level = 1; level <= 4; ++level) {
        for (const double heldMs : {0, 90}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", held " << heldMs);
            Visit visit(4);
            bumpInto(visit, level);
            double bar = 0;
            // Seventy taps of 200 ms each give him 14 seconds at most, so a bar that never goes
            // away fails the test instead of hanging it.
            for (int taps = 0; taps < 70 && visit.sees("geekBar"); ++taps) {
                visit.press(anywhere);
                visit.wait(heldMs);
                visit.release();
                // The condition is never true, so this lasts the rest of the 200 ms, 110 ms after
                // a press of 90, and samples the bar on the way. The last scale is kept because
                // the fill goes away with the bar.
                visit.waitFor(
                    [&] {
                        const DisplayObject* fill = visit.find("geekBar.scale_mc");
                        bar = fill != nullptr ? fill->scaleX : bar;
                        return false;
                    },
                    200 - heldMs);
            }
            EXPECT_FALSE(visit.sees("geekBar"));
            EXPECT_GE(bar, 5.2);
        }
    }
}

TEST(PushAway, WithoutTapsHeReachesHerIsShooedOffAndTheRunGoesOn) {
    Visit visit(3);
    bumpInto(visit, 3);
    const DisplayObject& creep = visit.object("minigame_mc.geek_mc");
    const DisplayObject& fill = visit.object("geekBar.scale_mc");
    const double start = creep.x;
    visit.wait(1000);
    visit.tap(anywhere); // This only takes the card away.
    EXPECT_EQ(creep.x, start);

    // A held finger pushes once and stops the drain, but not the creep.
    visit.press(anywhere);
    visit.wait(1000);
    // The one push gives back 9 units while a second of creeping takes 24, so he ends 15 units
    // nearer.
    EXPECT_NEAR(creep.x, start + 9 - 24, 1);
    EXPECT_NEAR(fill.scaleX, 1.2, 1e-6);
    visit.release();

    visit.waitFor([&] { return visit.clip("face_mc").currentFrame() > 1; });
    EXPECT_EQ(creep.x - visit.object("player1_mc").x, 98);
    EXPECT_LT(fill.scaleX, 0.1);
    ASSERT_TRUE(visit.waitFor([&] { return visit.clip("face_mc").currentFrame() == 100; }));
    const double reached = creep.x;
    visit.wait(950);
    EXPECT_TRUE(visit.clip("minigame_mc").child("hearts_fly").visible);
    EXPECT_EQ(visit.clip("minigame_mc.geek_mc.char_mc").currentFrame(), 8);
    EXPECT_GT(creep.x, reached + 200);

    const double heartX = visit.clip("progressBar").child("heart").x;
    visit.wait(300);
    EXPECT_FALSE(visit.sees("geekBar"));
    EXPECT_GT(visit.object("progressBar.heart").x, heartX);
    // The second life is still whole, so his reaching her costs nothing beyond the bump itself.
    EXPECT_EQ(visit.object("life2").alpha, 1);
}

} // namespace
} // namespace tv::dorkbolt
