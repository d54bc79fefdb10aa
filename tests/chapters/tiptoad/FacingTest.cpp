/*
 * Checks how a place on a path becomes a facing and a scale, using small paths made by hand. Each
 * case sets the path's progress and compares the stance that results.
 */
#include "chapters/tiptoad/game/Facing.hpp"
#include "runtime/Engine.hpp"

#include <gtest/gtest.h>

namespace tv::tiptoad {
namespace {

// A path lives in an engine's scope.
struct FacingTest : testing::Test {
    Ref<MotionPath> pathThrough(std::vector<Point> points) {
        return make<MotionPath>(std::move(points), engine.scope());
    }

    Platform platform;
    // Must stay below platform, which it is built from, since members are built in the order they
    // are declared.
    Engine engine{platform, {}};
};

struct Case {
    double progress;
    bool reversed;
    std::string_view facing;
    double scale;
};

// Right 100, down 100, left 100 and up 100, growing and then shrinking.
TEST_F(FacingTest, FollowsTheSegmentUnderfootAndTurnsRoundWalkingBack) {
    const Ref<MotionPath> path = pathThrough({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    const std::vector<double> scales{0.4, 0.6, 0.8, 0.6, 0.4};
    // The four sides make 400 units, so progress 0.125 is 50 units in, halfway along the first
    // side, where the scale is midway between 0.4 and 0.6. Walking back keeps the scale and turns
    // the facing round.
    const Case cases[] = {
        {0, false, "right", 0.4},    {0.125, false, "right", 0.5}, {0.125, true, "left", 0.5},
        {0.375, false, "down", 0.7}, {0.375, true, "up", 0.7},     {0.625, false, "left", 0.7},
        {0.875, false, "up", 0.5},   {0.875, true, "down", 0.5},   {1, false, "up", 0.4},
    };
    for (const Case& c : cases) {
        path->setProgress(c.progress);
        const Stance stance = stanceAt(*path, scales, c.reversed);
        EXPECT_EQ(stance.facing, c.facing) << c.progress << (c.reversed ? " back" : "");
        EXPECT_NEAR(stance.scale, c.scale, 1e-9) << c.progress;
    }
}

TEST_F(FacingTest, ASegmentWithoutLengthIsSkipped) {
    const Ref<MotionPath> path = pathThrough({{0, 0}, {0, -100}, {0, -100}});
    // The end lies on the segment without length, which has no direction, so the facing must come
    // from the one before.
    path->setProgress(1);
    const Stance stance = stanceAt(*path, {0.5, 0.3, 0.3}, false);
    EXPECT_EQ(stance.facing, "up");
    EXPECT_NEAR(stance.scale, 0.3, 1e-9);
}

} // namespace
} // namespace tv::tiptoad
