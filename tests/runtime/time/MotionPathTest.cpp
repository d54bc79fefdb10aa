/*
 * Checks a path of straight segments that places its followers by distance walked, first by direct
 * questions and then under a tween. The tween changes the path's progress, and the path in turn
 * moves the sprites that follow it. Segments count from 1.
 */
#include "runtime/time/MotionPath.hpp"
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct MotionPathTest : test::EngineFixture {
    // Segments of 30, 0, 40 and 30: an L with a point twice at its corner.
    Ref<MotionPath> path = make<MotionPath>(
        std::vector<Point>{{0, 0}, {30, 0}, {30, 0}, {30, 40}, {0, 40}}, engine.scope());
};

TEST_F(MotionPathTest, ProgressGoesByTheDistanceWalked) {
    EXPECT_EQ(path->length(), 100);
    const struct {
        double progress;
        Point point;
        int segment;
    } cases[] = {
        {0, {0, 0}, 1},     {0.15, {15, 0}, 1}, {0.3, {30, 0}, 3},
        {0.5, {30, 20}, 3}, {0.7, {30, 40}, 4}, {0.85, {15, 40}, 4},
        {1, {0, 40}, 4},    {1.5, {0, 40}, 4},  {-1, {0, 0}, 1},
    };
    // At 0.5, 50 of the 100 are walked: 30 on segment 1 and 20 on segment 3, hence (30, 20). At
    // 0.3 the corner belongs to segment 3, not to the empty one. Progress outside 0 to 1 is held
    // at the ends.
    for (const auto& [progress, point, segment] : cases) {
        SCOPED_TRACE(progress);
        EXPECT_NEAR((path->pointAt(progress) - point).length(), 0, 1e-9);
        EXPECT_EQ(path->segmentAt(progress), segment);
    }
    EXPECT_EQ(path->progressAt(1, 0), 0);
    EXPECT_EQ(path->progressAt(3, 0), 0.3);
    // Half of segment 3 is 20 on top of the 30 before it, so 50 of 100.
    EXPECT_EQ(path->progressAt(3, 0.5), 0.5);
    EXPECT_EQ(path->progressAt(4, 1), 1);
    EXPECT_EQ(path->progressAt(2, 1), 0.3) << "the segment of no length";
    EXPECT_THROW(make<MotionPath>(std::vector<Point>{{1, 1}}), std::invalid_argument);
}

TEST_F(MotionPathTest, ALinearTweenWalksItsFollowersAtAnEvenPaceBothWays) {
    Sprite& walker = stage.addChild(make<Sprite>());
    path->follow(walker);
    std::vector<int> segments;
    Ref<Tween> walk = tween(*path, 10).along(*path, 1).ease({}).onUpdate(
        &owner, [&] { segments.push_back(path->segmentAt(path->progress())); });
    // Pausing at a time shows it at once, without a tick.
    walk->pause(0);
    EXPECT_EQ(walker.position(), (Point{0, 0}));

    walk->play();
    engine.advance(5000);
    EXPECT_NEAR((walker.position() - Point{30, 20}).length(), 0, 1e-6);
    walk->reverse();
    // 3.5 seconds back from 5 leave 1.5 of 10, so 15 of the distance.
    engine.advance(3500);
    EXPECT_NEAR((walker.position() - Point{15, 0}).length(), 0, 1e-6);
    engine.advance(5000);
    EXPECT_EQ(walker.position(), (Point{0, 0}));
    EXPECT_EQ(std::ranges::count(segments, 2), 0);
    // Five seconds at 24 ticks each: only the way out is sorted, since the way back lowers the
    // numbers again.
    EXPECT_TRUE(std::ranges::is_sorted(segments.begin(), segments.begin() + 24 * 5));

    // From here the progress still moves, but the sprite keeps its place.
    path->unfollow(walker);
    walk->seek(10);
    EXPECT_EQ(path->progress(), 1);
    EXPECT_EQ(walker.position(), (Point{0, 0}));
    EXPECT_THROW(tween(walker, 1).along(*path, 1), std::logic_error);
}

} // namespace
} // namespace tv
