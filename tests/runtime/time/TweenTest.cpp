#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct TweenTest : test::EngineFixture {
    Sprite& ball = stage.addChild(make<Sprite>());
};

TEST_F(TweenTest, ItRunsByTheClockAndShowsOnTicks) {
    tween(ball, 1).x(240).ease({}).onComplete(&owner, [&] { heard += "done"; });
    engine.advance(520);
    EXPECT_NEAR(ball.x, 120, 1e-6);
    stage.setFrameRate(0);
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

} // namespace
} // namespace tv
