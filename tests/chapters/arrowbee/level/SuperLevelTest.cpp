/*
 * Plays single levels and checks aiming, shooting, the dotted preview, what a miss costs and how a
 * struck couple reacts. A test opens a level, points or drags from the archer and then steps
 * frames, reading arrow(), the level's children and the counters in VarRegistry. Those counters
 * are static, so a test sets the ones it depends on itself, after the level is open.
 */
#include "tests/chapters/arrowbee/LevelFixture.hpp"

namespace tv::arrowbee {
namespace {

using SuperLevelTest = LevelFixture;

TEST_F(SuperLevelTest, TheArrowFliesThroughThePreviewsDotsWhereverTheMouseGoesAfterwards) {
    play(1);
    dragFromArcher({520, 240});
    // The dots are copied to a shape of their own, because the preview is empty once the drag is
    // released.
    const auto dots = make<Shape>();
    const auto rimsAndDots = level->child("preview").pictures();
    // Rims and dots alternate, a rim first, so the odd indexes 1, 3, 5 and so on are the dots.
    for (std::size_t i = 1; i < rimsAndDots.size(); i += 2) {
        dots->draw(rimsAndDots[i]);
    }
    ASSERT_EQ(dots->pictures().size(), 14);
    release();
    engine.pointerMove({900, 700});
    EXPECT_TRUE(level->child("preview").pictures().empty());

    EXPECT_EQ(framesUntil([&] { return arrow() != nullptr; }), 14);
    for (const PicturePtr& picture : dots->pictures()) {
        tick();
        const auto dot = make<Shape>();
        dot->draw(picture);
        // One tick passes per dot, so the arrow must be at dot n on its nth frame, not merely
        // somewhere on the same curve.
        EXPECT_LT((dot->localBounds().center() - arrow()->position()).length(), 0.01);
    }
}

TEST_F(SuperLevelTest, TheAimIsLimitedOnEitherSide) {
    // The first aim for each level is within its limit and is followed exactly: (100, -100) gives
    // -45 degrees. The others are held at the limit on their own side: in level 1, (-50, 10)
    // points to about 169 degrees but gives 70, and in level 5, (50, 10) points to about 11 but
    // gives 115.
    const struct {
        int level;
        Point offset;
        double rotation;
    } aims[] = {{1, {100, -100}, -45}, {1, {-50, 10}, 70}, {1, {-50, -10}, -70},
                {5, {-100, 100}, 135}, {5, {50, 10}, 115}, {5, {50, -10}, -115}};
    for (const auto& aim : aims) {
        play(aim.level);
        const DisplayObject& archer = level->child("archer");
        engine.pointerMove(level->localToStage(archer.position() + aim.offset));
        tick();
        EXPECT_NEAR(archer.rotation, aim.rotation, 1e-6);
    }
}

TEST_F(SuperLevelTest, OnlyADragFromAReadyArcherShoots) {
    open(1);
    VarRegistry::currentArrowNumber = ArrowKind::Normal;
    // Level 1 pans for 6 seconds, so after 5 the archer is not ready yet and the drag must come to
    // nothing.
    tick(5 * 24);
    dragFromArcher({400, 400});
    release();
    awaitArcher();
    tap({900, 300});
    tick(20);
    EXPECT_EQ(arrow(), nullptr);

    VarRegistry::currentArrowNumber = ArrowKind::None;
    tick();
    dragFromArcher({400, 400});
    release();
    tick(20);
    EXPECT_EQ(arrow(), nullptr);
}

TEST_F(SuperLevelTest, AMissLeavesItsTrailAndAPuffAndCostsOneArrowOfTheChosenBox) {
    play(4);
    VarRegistry::isBoxClicked = {false, true, false};
    const int children = level->numChildren();
    shoot(30, 200);
    tick(10);
    EXPECT_EQ(level->child<Sprite>("container").numChildren(), 22);
    EXPECT_FALSE(level->child("preview2").visible);
    framesUntil([&] { return arrow() == nullptr; });
    EXPECT_EQ(level->numChildren(), children + 1);
    awaitArcher();
    EXPECT_EQ(level->numChildren(), children);
    EXPECT_EQ(level->child<Sprite>("container").numChildren(), 0);
    EXPECT_TRUE(level->child("preview2").visible);
    // Level 4 starts with 5, 2 and 0 arrows. The miss takes one from the second box and counts it
    // as used there.
    EXPECT_EQ(VarRegistry::boxNumber, (std::array{5, 1, 0}));
    EXPECT_EQ(VarRegistry::boxArrow, (std::array{0, 1, 0}));
}

TEST_F(SuperLevelTest, AStruckCoupleNoLongerStopsArrows) {
    play(2);
    shoot(0, 400);
    awaitArcher();
    ASSERT_EQ(reactions(), "21");
    // The same shot that has just struck the couple, so it would hit them again if they still
    // stopped arrows.
    AWB_Arrow& second = shoot(0, 400);
    framesUntil([&] { return second.y > 1100; });
    EXPECT_TRUE(second.visible);
}

TEST_F(SuperLevelTest, TheBalconyHasAReactionForEachPartnerAndTheLongerWait) {
    const struct {
        const char* partner;
        const char* reactions;
        int seconds;
    } strikes[] = {{"c1", "21", 12}, {"c2", "31", 12}, {"c4", "12", 6}};
    for (const auto& strike : strikes) {
        play(3);
        // The strike is dispatched by hand, so the partner is certain and no aim has to be found
        // for each.
        shoot(70, 500).colSignal.dispatch(strike.partner);
        EXPECT_EQ(reactions(), strike.reactions);
        // The half-second offset and tolerance together accept 11 to 12 seconds for the long wait
        // and 5 to 6 for the short one.
        EXPECT_NEAR(framesUntil([&] { return arrow() == nullptr; }) / 24.0, strike.seconds - 0.5,
                    0.5);
    }
}

} // namespace
} // namespace tv::arrowbee
