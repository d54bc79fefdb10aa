#include "tests/chapters/splitsy/Player.hpp"
#include "tests/chapters/splitsy/Visit.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace tv::splitsy {
namespace {

constexpr int entering = 1;
constexpr int watching = 2;
constexpr int away = 3;
constexpr int turning = 4;
constexpr int leaving = 5;
constexpr int lingering = 6;

// A girlfriend in a park, seen through her frames and the animation that plays on the frame.
struct Bench : Park {
    int couple;

    Bench(int park, int couple) : Park(park), couple(couple) {}
    MovieClip& girl() const { return Park::girl(couple); }
    MovieClip& motion() const { return *girl().find<MovieClip>("motion_mc"); }
    bool shows(int frame, int motionFrame) const {
        return girl().currentFrame() == frame && motion().currentFrame() == motionFrame;
    }
    bool markUp() const { return girl().child("exclamation_mc").visible; }
    std::string heart() const { return Park::heart(couple); }
    int livesLost() const {
        int lost = 0;
        for (int life = 1; life <= 3; ++life) {
            lost += level->find<MovieClip>("hud_mc.life" + std::to_string(life) + "_mc")
                        ->currentFrame() == 2;
        }
        return lost;
    }
};

// The yellow girl in the second park, the blue girl in the second, the green girl in the third.
struct Her {
    const char* name;
    int park;
    int couple;
};
constexpr Her yellow{"yellow", 2, 1};
constexpr Her blue{"blue", 2, 2};
constexpr Her green{"green", 3, 3};

struct End {
    Her her;
    int frame;
    int at; // The frame of her animation that sends her on.
    int then;
};

// Each of her animations sends her on from its own last frame: she settles to watch, turns away
// (the green girl when her watching ends), turns back, and watches again, the yellow girl after a
// lingering look.
TEST(Girls, EachAnimationSendsHerOnFromItsLastFrame) {
    for (const End& end : {End{yellow, entering, 36, watching}, End{yellow, away, 75, turning},
                           End{yellow, turning, 30, lingering},
                           End{yellow, lingering, 74, watching}, End{blue, entering, 34, watching},
                           End{blue, away, 101, turning}, End{blue, turning, 40, watching},
                           End{green, entering, 29, watching}, End{green, watching, 60, away},
                           End{green, away, 71, turning}, End{green, turning, 70, watching}}) {
        const std::string what = std::string(end.her.name) + ", frame " + std::to_string(end.frame);
        Bench bench(end.her.park, end.her.couple);
        bench.stepUntil([&] { return bench.shows(end.frame, end.at - 1); });
        bench.visit.step();
        EXPECT_EQ(bench.girl().currentFrame(), end.then) << what;
        EXPECT_LE(bench.motion().currentFrame(), 2) << what;
    }
}

// The blue and the yellow girl watch for a count of ticks, the green girl until her animation
// reaches its frame 60; all three raise their warning mark at one frame of their look-away, and it
// stays up until they turn.
TEST(Girls, EachWatchesForHerCountAndRaisesHerMarkOnHerFrame) {
    for (const auto& [her, watches, markAt] :
         {std::tuple{yellow, 41, 60}, {blue, 50, 84}, {green, 59, 55}}) {
        Bench bench(her.park, her.couple);
        bench.stepUntil([&] { return bench.girl().currentFrame() == watching; });
        int watched = 0;
        for (; bench.girl().currentFrame() == watching; ++watched) {
            bench.visit.step();
        }
        EXPECT_EQ(watched, watches) << her.name;
        bench.stepUntil([&] { return bench.motion().currentFrame() == markAt - 1; });
        EXPECT_FALSE(bench.markUp()) << her.name;
        bench.visit.step();
        EXPECT_TRUE(bench.markUp()) << her.name;
        bench.stepUntil([&] { return bench.girl().currentFrame() == turning; });
        EXPECT_FALSE(bench.markUp()) << her.name;
    }
}

// Holding his heart through her turn-back: the blue girl looks on every frame from 11 to 40, so a
// second press in it costs another life, and each catch empties his meter; the green and the
// yellow girl look once, at frames 20 and 14, and then on their first tick of watching only.
TEST(Girls, EachLooksOnHerOwnFramesOfTurningBack) {
    for (const auto& [her, looksAt, looksUntil] :
         {std::tuple{yellow, 14, 14}, {blue, 11, 40}, {green, 20, 20}}) {
        const bool once = looksAt == looksUntil;
        Bench bench(her.park, her.couple);
        const DisplayObject& meter =
            bench.visit.clip("boy" + std::to_string(her.couple) + "_mc").child("bar_mc.fill_mc");
        bench.stepUntil([&] { return bench.girl().currentFrame() == away; });
        bench.visit.press(bench.heart());
        bench.stepUntil([&] { return bench.livesLost() > 0; });
        EXPECT_TRUE(bench.shows(turning, looksAt)) << her.name;
        EXPECT_EQ(meter.scaleX > 0, once) << her.name;
        bench.visit.release();
        bench.visit.step();
        bench.visit.press(bench.heart());
        bench.stepUntil([&] { return bench.girl().currentFrame() != turning; });
        EXPECT_EQ(bench.livesLost(), once ? 1 : 2) << her.name;
        bench.visit.release();
        if (!once) {
            continue; // A third catch would end the park.
        }
        bench.stepUntil([&] { return bench.girl().currentFrame() == watching; });
        bench.visit.press(bench.heart());
        bench.visit.step();
        EXPECT_EQ(bench.livesLost(), 2) << her.name;
        bench.visit.release();
        bench.visit.press(bench.heart());
        for (int tick = 0; tick < 30; ++tick) {
            bench.visit.step();
        }
        EXPECT_EQ(bench.livesLost(), 2) << her.name;
        bench.visit.release();
    }
}

// A girlfriend whose man has parted from her walks off to the end of her animation, and stays
// away: no park lets a couple back.
TEST(Girls, AGirlfriendWhoLeavesDoesNotComeBack) {
    for (const auto& [her, walks] : {std::tuple{yellow, 36}, {blue, 30}, {green, 29}}) {
        Bench bench(her.park, her.couple);
        Player player(bench.visit);
        player.onlyCouple = her.couple;
        player.playWhile([&] { return bench.girl().currentFrame() != leaving; });
        bench.visit.wait(3000);
        EXPECT_EQ(bench.girl().currentFrame(), leaving) << her.name;
        EXPECT_EQ(bench.motion().currentFrame(), walks) << her.name;
        EXPECT_FALSE(bench.motion().isPlaying()) << her.name;
    }
}

} // namespace
} // namespace tv::splitsy
