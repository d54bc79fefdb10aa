/*
 * Shoots the different arrow kinds in real levels and reads the result from reactions(), where 1
 * is an untouched couple and 2 a struck one. Angles and lengths are chosen for the layout of the
 * level, so moving an obstacle or couple there can change what a shot proves.
 */
#include "tests/chapters/arrowbee/LevelFixture.hpp"

namespace tv::arrowbee {
namespace {

struct ArrowsTest : LevelFixture {
    // A turn is over once no arrow is left on the level; before that, reactions() may still
    // change.
    void finishTurn() {
        framesUntil([&] { return arrow() == nullptr; });
    }
};

TEST_F(ArrowsTest, EachKindHasItsOwnStartAndTopSpeed) {
    // The start is the distance from the archer at which the arrow appears. The speed is the
    // longest drag that counts over a divisor: 700 / 17 is about 41.2 units a frame.
    const struct {
        ArrowKind kind;
        double start;
        double speed;
    } kinds[] = {{ArrowKind::Normal, 74, 700 / 17.0}, {ArrowKind::Double, 80, 700 / 17.0},
                 {ArrowKind::Ghost, 80, 700 / 17.0},  {ArrowKind::Bomber, 80, 800 / 17.0},
                 {ArrowKind::Follow, 80, 800 / 17.0}, {ArrowKind::Rubber, 74, 360 / 7.0}};
    for (const auto& each : kinds) {
        // The drag of 1200 is beyond the longest that counts, so the arrow leaves at top speed.
        play(1, each.kind);
        const DisplayObject& flying = shoot(0, 1200).tracked();
        EXPECT_NEAR(flying.x, 100 + each.start, 1e-6);
        tick(2);
        EXPECT_NEAR(flying.x, 100 + each.start + 2 * each.speed, 1e-6);
        // Gravity adds 0.9 to the fall on each frame before the move, so two frames drop the arrow
        // by 0.9 and then 1.8.
        EXPECT_NEAR(flying.y, 500 + 0.9 + 1.8, 1e-6);
    }
}

TEST_F(ArrowsTest, ANormalArrowStandsInAnObstacleAndIsLostInACouple) {
    play(4);
    AWB_Arrow& blocked = shoot(-10, 700);
    tick(24);
    EXPECT_LT(blocked.x, level->child("obs1").x);
    EXPECT_TRUE(blocked.visible);
    // An arrow that has come to a stop shows its second frame; several tests here wait for that.
    EXPECT_EQ(blocked.currentFrame(), 2);

    play(1);
    AWB_Arrow& lucky = shoot(0, 700);
    framesUntil([&] { return reactions() == "2"; });
    EXPECT_FALSE(lucky.visible);
    finishTurn();
    EXPECT_EQ(outcome, "won");
}

TEST_F(ArrowsTest, TheEmptyCornerOfABoundingBoxStrikesNothing) {
    play(4);
    const DisplayObject& balloon = level->child("obs2");
    AWB_Arrow& flying = shoot(31, 700);
    int framesInsideTheBox = 0;
    framesUntil([&] {
        // Counts the frames on which the boxes overlap. More than two such frames, and a stop
        // beyond the right edge, show that the outline decides and not the box.
        framesInsideTheBox += balloon.hitTestBox(flying);
        return flying.currentFrame() == 2;
    });
    EXPECT_GT(framesInsideTheBox, 2);
    EXPECT_GT(flying.x, balloon.boundsIn(*level).right());
}

TEST_F(ArrowsTest, AnArrowReachesACoupleThroughTheGapInAnObstacle) {
    play(6);
    AWB_Arrow& flying = shoot(35, 400);
    framesUntil([&] { return flying.currentFrame() == 2; });
    // The arrow stops inside the obstacle's box and has still struck the second couple, so it came
    // through the gap.
    EXPECT_TRUE(level->child("obs1").hitTestBox(flying.localToStage({})));
    EXPECT_EQ(reactions(), "12111");
}

TEST_F(ArrowsTest, TheBuntingIsNoObstacle) {
    play(3);
    level->child("obs3").moveTo({300, 560});
    AWB_Arrow& flying = shoot(0, 700);
    tick(12);
    EXPECT_EQ(flying.currentFrame(), 1);
}

TEST_F(ArrowsTest, OnlyTheGhostGetsIntoTheGlasshouse) {
    for (const auto& [kind, expected] : {std::pair{ArrowKind::Normal, "11111"},
                                         {ArrowKind::Double, "11111"},
                                         {ArrowKind::Ghost, "11211"}}) {
        play(6, kind);
        shoot(45, 500);
        finishTurn();
        EXPECT_EQ(reactions(), expected);
    }
}

TEST_F(ArrowsTest, AGhostCountsEveryCoupleOnItsWayAndIsTimedFromTheFirst) {
    play(6, ArrowKind::Ghost);
    shoot(8, 700);
    framesUntil([&] { return reactions() == "12111"; });
    // Two more couples are struck after the first, yet the time from the first strike stays
    // between 7 and 8 seconds.
    EXPECT_NEAR(framesUntil([&] { return arrow() == nullptr; }) / 24.0, 7.5, 0.5);
    EXPECT_EQ(reactions(), "12221");
}

TEST_F(ArrowsTest, ADoubleSplitsOnceAndBothHalvesStrike) {
    play(2, ArrowKind::Double);
    AWB_Arrow& pair = shoot(58, 425);
    tick(19);
    tap({800, 200});
    // The second tap must change nothing: there are still two halves, set 10 degrees apart.
    tap({800, 200});
    ASSERT_EQ(pair.numChildren(), 2);
    EXPECT_NEAR(pair.children()[1]->rotation, pair.tracked().rotation - 10, 1e-6);
    finishTurn();
    EXPECT_EQ(reactions(), "22");
    EXPECT_EQ(outcome, "won");
}

TEST_F(ArrowsTest, ALateSplitReachesTheFarBoatWithRoomForError) {
    // Zero stands for no tap, and then the arrow falls short. The other three splits, ten frames
    // to either side of 56, must all reach the third couple.
    for (const int frames : {0, 46, 56, 66}) {
        play(7, ArrowKind::Double);
        shoot(38, 685);
        if (frames > 0) {
            tick(frames);
            tap({1500, 200});
        }
        finishTurn();
        EXPECT_EQ(reactions(), frames > 0 ? "112" : "111") << frames;
    }
}

TEST_F(ArrowsTest, ABomberStrikesWithItsBlastAndTakesItAlong) {
    // A drag of 400 brings the blast to the first couple, and one of 100 does not. The equal child
    // count afterwards shows that neither arrow nor blast stays on the level.
    for (const auto& [length, expected] : {std::pair{400, "21"}, {100, "11"}}) {
        play(2, ArrowKind::Bomber);
        const int children = level->numChildren();
        shoot(0, length);
        finishTurn();
        EXPECT_EQ(reactions(), expected);
        EXPECT_EQ(level->numChildren(), children);
    }
}

TEST_F(ArrowsTest, ARubberArrowBouncesBetweenItsBoundsUntilItIsSpent) {
    play(4, ArrowKind::Rubber);
    // The arrow is removed when it is spent, while the loop below still asks for it, so only a
    // weak reference will do.
    const Weak<AWB_Arrow> rubber = shoot(-10, 360);
    int turns = 0;
    double lastX = rubber->x;
    double way = 1;
    framesUntil([&] {
        if (rubber.live() == nullptr) {
            return true;
        }
        EXPECT_TRUE(rubber->x > 0 && rubber->x < level->child("obs1").x && rubber->y <= 1000);
        // A turn is a step of more than 20 units against the current way: with way 1, going from
        // 500 to 470 gives -30 and counts. Smaller steps back do not. The exchange stores the new
        // x for the next frame.
        if ((rubber->x - std::exchange(lastX, rubber->x)) * way < -20) {
            way = -way;
            ++turns;
        }
        return false;
    });
    EXPECT_GE(turns, 2);
    awaitArcher();
}

TEST_F(ArrowsTest, AFollowArrowTurnsToTheTapAndIsSpentWhereItStops) {
    // The same shot is steered twice: a tap at 1250 leads it to the couple, and one at 300 makes
    // it stop short of it.
    for (const auto& [x, expected] : {std::pair{1250.0, "2"}, {300.0, "1"}}) {
        play(1, ArrowKind::Follow);
        shoot(40, 600);
        tick(20);
        tap({x, 800});
        finishTurn();
        EXPECT_EQ(reactions(), expected);
    }
}

TEST_F(ArrowsTest, AHeatSeekerIsSentByATapOnAnUnstruckCouple) {
    play(5, ArrowKind::HeatSeeking);
    // A drag must not use up this kind of arrow; the taps below do the shooting.
    dragFromArcher({1000, 300});
    release();
    for (const auto& [partner, expected] :
         {std::pair{"c1", "211"}, {"c2", "211"}, {"c6", "212"}, {"c3", "222"}}) {
        awaitArcher();
        const std::string before = reactions();
        tap(level->child(partner).boundsIn(*level).center());
        tick(15);
        // An arrow is expected only where the reactions are to change. The tap on c2 comes when
        // its couple is already struck, so "211" stays and nothing flies.
        EXPECT_EQ(arrow() != nullptr, before != expected);
        finishTurn();
        EXPECT_EQ(reactions(), expected);
    }
    EXPECT_EQ(outcome, "won");
}

} // namespace
} // namespace tv::arrowbee
