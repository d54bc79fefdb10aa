/*
 * Drives the level's sideways camera through its opening pan, swipes and arrow flights, and checks
 * where level->x stops. The first test gathers into `seen` the level area the stage has covered,
 * frame by frame, then draws that area and looks for holes. The others read level->x after each
 * gesture or flight.
 */
#include "runtime/display/Bitmap.hpp"
#include "tests/chapters/arrowbee/LevelFixture.hpp"

namespace tv::arrowbee {
namespace {

struct CameraTest : LevelFixture {
    // Runs a frame, and adds what the stage shows of the level to `seen`.
    void watch() {
        tick();
        seen =
            seen.united(level->stageMatrix().inverted().apply(Rect{0, 0, stageWidth, stageHeight}));
    }
    void swipe(double by) {
        engine.pointerPress({512, 700});
        engine.pointerMove({512 + by, 700});
        release();
    }

    Rect seen;
};

TEST_F(CameraTest, NoPanOrSwipeShowsAnEdgeOfAnyScene) {
    constexpr int seconds[] = {6, 7, 8, 6, 8, 11, 11};
    for (int number = 1; number <= levelCount; ++number) {
        SCOPED_TRACE(number);
        open(number);
        seen = {};
        int frames = 0;
        for (; !isReady; ++frames) {
            watch();
        }
        // The pan is counted in frames, 24 to the second: 6 seconds for level 1 are 144 frames,
        // give or take one.
        EXPECT_NEAR(frames, seconds[number - 1] * 24, 1);
        EXPECT_EQ(level->matrix(), Matrix::scaling(0.6, 0.6));
        for (const double by : {-2000, 2000}) {
            swipe(by);
            watch();
        }

        // Only the backdrop is wide enough to cover all that, so it is opaque wherever all is.
        const Image picture = drawToImage(*level, seen, 0.1);
        int holes = 0;
        // The last row and column are left out, because at a tenth of the size the area's edge may
        // fill them only in part.
        for (int y = 0; y + 1 < picture.height; ++y) {
            for (int x = 0; x + 1 < picture.width; ++x) {
                holes += picture.pixels[y * picture.width + x] >> 24 < 200;
            }
        }
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(CameraTest, ASwipeGoesTenPastTheLimitAndOnlyThenHidesTheHint) {
    open(6);
    EXPECT_FALSE(level->child("swap_btn").visible);
    awaitArcher();
    swipe(-299);
    EXPECT_EQ(level->x, -299);
    EXPECT_TRUE(level->child("swap_btn").visible);
    // This would lead to -349 but stops at -300, so it moves the level by 1 and still hides the
    // hint that -299 had left on show.
    swipe(-50);
    EXPECT_EQ(level->x, -300);
    EXPECT_FALSE(level->child("swap_btn").visible);
    swipe(400);
    EXPECT_EQ(level->x, 0);
}

TEST_F(CameraTest, FollowsAnArrowToItsLimitAndReturnsInASecond) {
    for (const auto& [number, limit] : {std::pair{1, -150}, {5, 250}}) {
        play(number, ArrowKind::Ghost);
        shoot(40, 700);
        double farthest = 0;
        framesUntil([&] {
            // Keeps the sign of the farthest point, so that panning 150 the wrong way would not
            // pass for -150.
            farthest = std::abs(level->x) > std::abs(farthest) ? level->x : farthest;
            return arrow() == nullptr;
        });
        EXPECT_EQ(farthest, limit);
        EXPECT_NEAR(awaitArcher(), 24, 1);
        EXPECT_EQ(level->x, 0);
    }
}

} // namespace
} // namespace tv::arrowbee
