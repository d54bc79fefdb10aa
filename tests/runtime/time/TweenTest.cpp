/*
 * Checks tweens on one sprite: time runs by the clock, while values appear on ticks. A later tween
 * takes single properties from earlier ones, and a scope's tweens can be paused, held or killed
 * together. A tween that is kept in a Ref can also be steered alone, and its own pause is
 * independent of the pauses of its scope.
 */
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct TweenTest : test::EngineFixture {
    Sprite& ball = stage.addChild(make<Sprite>());
};

TEST_F(TweenTest, ItRunsByTheClockAndShowsOnTicks) {
    tween(ball, 1).x(240).ease({}).onComplete(&owner, [&] { heard += "done"; });
    // At 24 ticks a second the last tick falls at 500 ms, so the ball shows 240 * 0.5 = 120, not
    // the value for 520.
    engine.advance(520);
    EXPECT_NEAR(ball.x, 120, 1e-6);
    stage.setFrameRate(0);
    // The tween runs out during this time, but without ticks neither its end nor its callback
    // shows.
    engine.advance(2000);
    EXPECT_NEAR(ball.x, 120, 1e-6);
    stage.setFrameRate(24);
    tick();
    EXPECT_EQ(ball.x, 240);
    EXPECT_EQ(heard, "done");
}

TEST_F(TweenTest, ANewTweenTakesOverOnlyItsOwnProperties) {
    tween(ball, 2).x(100).y(100);
    tween(ball, 2).alpha(0).onComplete(&owner, [&] { heard += "faded"; });
    tick(5);
    // Takes x and alpha away. The first tween still brings y to 100; the second has nothing left,
    // so its completion is not heard.
    tween(ball, 0.5).x(-7).alpha(0.5);
    engine.advance(3000);
    EXPECT_EQ(ball.position(), (Point{-7, 100}));
    EXPECT_EQ(ball.alpha, 0.5);
    EXPECT_EQ(heard, "");
}

TEST_F(TweenTest, PausingAndKillingReachOneModulesTweensAndDelayedCalls) {
    Scope other("other");
    tween(ball, 1, other).y(9);
    delayedCall(1, &owner, [&] { heard += "called"; });
    engine.advance(500);
    pauseAllTweens();
    engine.advance(5000);
    resumeAllTweens();
    // 500 + 450 is 50 short of the call's second, because the 5000 under the pause do not count.
    // The tween of the other scope was not paused and is done.
    engine.advance(450);
    EXPECT_EQ(ball.y, 9);
    EXPECT_EQ(heard, "");
    engine.advance(50);
    EXPECT_EQ(takeHeard(), "called");

    delayedCall(0.1, &owner, [&] { heard += "called"; });
    tween(ball, 1, other).y(3);
    killAllTweens();
    engine.advance(1000);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(ball.y, 3);
}

TEST_F(TweenTest, ASteeredTweenPausesPlaysReversesAndSeeksOnItsOwn) {
    Ref<Tween> walk = tween(ball, 2).x(200).ease({}).onComplete(&owner, [&] { heard += "end "; });
    // Half a second of 2 is a quarter of the way to 200.
    walk->pause(0.5);
    EXPECT_EQ(ball.x, 50) << "shown at once";
    engine.advance(1000);
    EXPECT_EQ(ball.x, 50);
    EXPECT_TRUE(walk->isPaused());

    walk->play();
    engine.advance(500);
    EXPECT_NEAR(ball.x, 100, 1e-6);
    walk->reverse();
    EXPECT_TRUE(walk->isReversed());
    // One second had been played, so 0.75 back leaves 0.25 of 2, and x is 25.
    engine.advance(750);
    EXPECT_NEAR(ball.x, 25, 1e-6);
    engine.advance(2000);
    EXPECT_EQ(ball.x, 0);
    EXPECT_EQ(walk->time(), 0);
    EXPECT_FALSE(walk->isActive()) << "at its start, reversed";

    // At the start in reverse there is nowhere left to go; play() also turns the direction forward
    // again.
    walk->play();
    EXPECT_FALSE(walk->isReversed());
    engine.advance(3000);
    EXPECT_EQ(ball.x, 200);
    EXPECT_EQ(takeHeard(), "end ");
    // Seeking back from the end makes the tween run again, so its completion is heard a second
    // time below.
    walk->seek(1);
    EXPECT_EQ(ball.x, 100);
    walk->pause();
    engine.advance(3000);
    EXPECT_EQ(ball.x, 100);
    walk->resume();
    engine.advance(1000);
    EXPECT_EQ(ball.x, 200);
    EXPECT_EQ(takeHeard(), "end ");

    walk->kill();
    walk->seek(0);
    engine.advance(100);
    EXPECT_EQ(ball.x, 200) << "killed for good";
}

TEST_F(TweenTest, TheModulesPauseAndHoldLeaveATweensOwnPauseAlone) {
    Ref<Tween> own = tween(ball, 1).x(100).ease({}).pause(0.3);
    tween(ball, 1).y(100).ease({});
    engine.advance(500);
    pauseAllTweens();
    holdTweens(true);
    tween(ball, 1).alpha(0).ease({}); // Made while held: it waits too.
    engine.advance(2000);
    // Lifts the pause but not the hold, and either one is enough to stop the tweens.
    resumeAllTweens();
    engine.advance(2000);
    EXPECT_NEAR(ball.y, 50, 1e-6);
    EXPECT_EQ(ball.alpha, 1);
    holdTweens(false);
    engine.advance(250);
    // Only 500 and 250 ms counted for y. The alpha tween was made under the hold and has just the
    // last 250.
    EXPECT_NEAR(ball.y, 75, 1e-6);
    EXPECT_NEAR(ball.alpha, 0.75, 1e-6);
    EXPECT_EQ(ball.x, 30);
    EXPECT_TRUE(own->isPaused());
}

} // namespace
} // namespace tv
