#include "tests/chapters/splitsy/Player.hpp"
#include "tests/chapters/splitsy/Visit.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

namespace tv::splitsy {
namespace {

constexpr int settling = 2;
constexpr int sitting = 3;
constexpr int looking = 4;
constexpr int leaving = 5;
constexpr int kissing = 6;
constexpr int lookingAway = 3;

// A man in a park, seen through his frames and the animation that plays on the frame.
struct Bench : Park {
    using Park::Park;
    MovieClip* motion(int couple) const { return man(couple).find<MovieClip>("motion_mc"); }
};

struct End {
    int park;
    int couple;
    bool held;
    int at; // The frame of his animation that ends it.
    int then;
};

// Sitting with her or looking at the main girl, each man's animation ends by sending him on: the
// black man to a kiss, the others to settle on frame 2 and start again, and the red man's look
// to the frame that he already shows, so that it plays on.
TEST(Men, EachAnimationEndsBySendingHimOnForOneTick) {
    for (const End& end : {End{2, 1, false, 50, kissing}, End{2, 1, true, 58, settling},
                           End{2, 2, false, 55, settling}, End{2, 2, true, 55, looking},
                           End{1, 3, true, 49, settling}}) {
        const std::string what = "park " + std::to_string(end.park) + ", couple " +
                                 std::to_string(end.couple) + (end.held ? ", held" : "");
        Bench bench(end.park);
        const int shows = end.held ? looking : sitting;
        bench.stepUntil([&] {
            return bench.man(end.couple).currentFrame() == sitting &&
                   (end.park == 1 || bench.girl(end.couple).currentFrame() == lookingAway);
        });
        if (end.held) {
            bench.visit.press(bench.heart(end.couple));
        }
        bench.visit.step();
        ASSERT_EQ(bench.man(end.couple).currentFrame(), shows) << what;
        const MovieClip* started = bench.motion(end.couple);
        bench.stepUntil([&] { return bench.motion(end.couple)->currentFrame() == end.at - 1; });
        EXPECT_EQ(bench.motion(end.couple), started) << what;
        bench.visit.step();
        EXPECT_EQ(bench.man(end.couple).currentFrame(), end.then) << what;
        if (end.then == kissing) {
            // He is busy: a press now does not reach him.
            bench.visit.press(bench.heart(end.couple));
            bench.visit.step();
            EXPECT_EQ(bench.man(end.couple).currentFrame(), sitting) << what;
            EXPECT_EQ(bench.man(end.couple).child("bar_mc.fill_mc").scaleX, 0) << what;
            bench.visit.release();
        }
        bench.visit.step();
        EXPECT_EQ(bench.man(end.couple).currentFrame(), shows) << what;
        if (end.then == looking) {
            EXPECT_EQ(bench.motion(end.couple), started) << what;
            EXPECT_EQ(bench.motion(end.couple)->currentFrame(), end.at + 1) << what;
        } else {
            EXPECT_LE(bench.motion(end.couple)->currentFrame(), 2) << what; // Begun anew.
        }
        bench.visit.release();
    }
}

// From his first tick of walking off to his bench move: the cream man, the red and the black.
TEST(Men, EachWalksOffInHisOwnTime) {
    for (const auto& [park, couple, ticks] : {std::tuple{1, 3, 24}, {1, 2, 36}, {2, 1, 30}}) {
        Bench bench(park);
        Player player(bench.visit);
        player.onlyCouple = couple;
        player.playWhile([&] { return bench.man(couple).currentFrame() != leaving; });
        const double x = bench.man(couple).x;
        int walked = 0;
        for (; walked < 100 && bench.man(couple).x == x; ++walked) {
            bench.visit.step();
        }
        EXPECT_EQ(walked, ticks) << "park " << park << ", couple " << couple;
    }
}

// Nothing in the play drives the park's other life: it idles on its first frame throughout, and
// the marks over the benches stay hidden.
TEST(Park, ItsExtrasWaitOnTheirFirstFrames) {
    for (int park = 1; park <= 3; ++park) {
        Bench bench(park);
        bench.visit.wait(8000);
        for (const char* name : {"bonus_mc", "event1_mc", "event2_mc", "event3_mc"}) {
            EXPECT_EQ(bench.level->find<MovieClip>(name)->currentFrame(), 1)
                << "park " << park << ", " << name;
        }
        EXPECT_EQ(bench.level->find("animation3_mc") != nullptr, park > 1) << "park " << park;
        for (int mark = 1; mark <= 3; ++mark) {
            EXPECT_FALSE(bench.visit.sees("exclamation" + std::to_string(mark) + "_mc"));
        }
    }
}

} // namespace
} // namespace tv::splitsy
