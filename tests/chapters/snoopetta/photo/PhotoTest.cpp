/*
 * Checks the photo phase: the score of a shot, the viewfinder's limits, the windows in which a
 * shot counts, the tutorial and the end of the phase. The score is tested as a plain function. The
 * other tests start a level and dress the agent, then drag, shoot and step by themselves instead
 * of calling playPhotos(), so that they decide on which tick a shot falls.
 */
#include "chapters/snoopetta/photo/Score.hpp"
#include "tests/chapters/snoopetta/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::snoopetta {
namespace {

TEST(Photo, AShotScoresByItsDistanceCutThenRoundedUp) {
    struct Case {
        double dx, dy;
        int score;
    };
    // A unit of distance costs two points: 3 and 4 make 5, so 90, and 21 and 28 make 35, so 30.
    // Fractions of the offsets are cut first, so 21.9 and -28.9 also score 30. The pair 35, 1 and
    // 35, 2 lies on both sides of a rounding step, at 30 and 29. From 50 units on the score stays
    // at 0, where -60 would otherwise give -20.
    for (const Case& shot : {Case{0, 0, 100},
                             {2, 3, 92},
                             {3, 4, 90},
                             {6, 8, 80},
                             {21, 28, 30},
                             {35, 1, 30},
                             {35, 2, 29},
                             {0, 36, 28},
                             {0, 49, 2},
                             {49, 6, 1},
                             {0, 50, 0},
                             {-60, 0, 0},
                             {21.9, -28.9, 30},
                             {-35.5, 2.99, 29}}) {
        EXPECT_EQ(shotScore(shot.dx, shot.dy), shot.score) << shot.dx << ", " << shot.dy;
    }
}

// From the dress-up to the photos of a level, with the scene on its first frame.
Visit& photosOf(Visit& visit, int level) {
    visit.startLevel(level);
    visit.player.dress();
    visit.step();
    return visit;
}

// A drag that goes past an edge ends there, whatever the finger does next.
TEST(Photo, TheViewfinderIsSetBackInsideTheSceneWhenDraggedPastAnEdge) {
    Visit visit(4);
    photosOf(visit, 2);
    struct Case {
        Point to;
        bool alongX;
        double setBack;
    };
    // Each case leaves the scene by one edge, and only that axis is compared: a drag to x = 600 is
    // set back to 460, one to y = -40 to 15.
    for (const Case& edge : {Case{{600, 140}, true, 460},
                             {{0, 140}, true, 30},
                             {{300, -40}, false, 15},
                             {{300, 400}, false, 320}}) {
        const DisplayObject& area = visit.object("MainGame_mc");
        // The photo point lies 70 and 44 units inside the viewfinder.
        visit.player.dragViewfinderTo(area.localToStage({edge.to.x + 70, edge.to.y + 44}));
        visit.step();
        const DisplayObject& finder = visit.object("MainGame_mc.mask_mc");
        EXPECT_NEAR(edge.alongX ? finder.x : finder.y, edge.setBack, 0.01)
            << edge.to.x << ", " << edge.to.y;
        // Back well inside the scene, so that the next drag crosses no edge but its own.
        visit.player.dragViewfinderTo(area.localToStage({300 + 70, 140 + 44}));
    }
}

TEST(Photo, EachWindowYieldsOneScoredShotAndTheGalleryMarksIt) {
    Visit visit(4);
    photosOf(visit, 2);
    ASSERT_TRUE(visit.waitFor([&] { return visit.sees("Click"); }, 10000));
    const Point marker = visit.object("Click").stageBounds().center();
    visit.player.dragViewfinderTo(marker);
    visit.player.shoot();
    visit.player.shoot(); // The window closed with the first.
    // The drag put the photo point on the marker's centre, so the offset is 0 and the score full.
    EXPECT_EQ(visit.textOf("Score1.Score"), "100");
    EXPECT_EQ(visit.textOf("Score2.Score"), "0");
    EXPECT_EQ(visit.textOf("TotalScore"), "100");
    EXPECT_EQ(visit.textOf("progress_text1"), "1/2");
    // Frame 2 marks the photo that scored, frame 3 the one taken with no window open.
    EXPECT_EQ(visit.clip("snap1_mc.result_box").currentFrame(), 2);
    EXPECT_EQ(visit.clip("snap2_mc.result_box").currentFrame(), 3);
    EXPECT_FALSE(visit.sees("Click"));
}

// The summary and the third score both end 18 ticks after the fourth shot.
TEST(Photo, ThePhaseEndsOnceWhenTwoOfItsEndsComeTogether) {
    Visit visit(4);
    photosOf(visit, 3);
    visit.player.shoot();
    visit.player.shoot();
    visit.player.shoot();
    // These five ticks make the two ends meet: the third score ends 5 + 18 = 23 ticks after its
    // own shot.
    for (int tick = 0; tick < 5; ++tick) {
        visit.step();
    }
    // Drops what was logged so far, so that the counts below cover just the fourth shot and what
    // follows it.
    visit.forgetEvents();
    visit.player.shoot();
    visit.wait(2000);
    // A phase that ended at both moments would log these lines twice.
    EXPECT_EQ(visit.count("analytics End Screen|Tap|"), 1);
    EXPECT_EQ(visit.count("analytics SNP - Beach Snoop - Lose|Tap|"), 1);
    EXPECT_TRUE(visit.sees("LevelLose_mc"));
}

TEST(Photo, TheTutorialLetsTheShutterWorkOnlyOnceTheFrameIsOverTheMarker) {
    Visit visit;
    visit.startLevel(1);
    visit.player.dress();
    ASSERT_TRUE(visit.waitFor([&] { return visit.sees("tutorial_pop1"); }, 10000));
    visit.step(); // The window opens a tick after the scene stops.
    // While the first panel is up the marker already shows, but the viewfinder cannot be dragged
    // yet.
    EXPECT_FALSE(visit.canTouch("MainGame_mc.mask_mc"));
    EXPECT_TRUE(visit.sees("Click"));
    visit.tap("tutorial_pop1.Next_btn");
    EXPECT_TRUE(visit.sees("tutorial_pop2"));
    EXPECT_TRUE(visit.sees("Glowmc"));
    const Point marker = visit.object("Click").stageBounds().center();
    // Beside the marker the shutter has no effect: the second panel stays and no score appears.
    visit.player.dragViewfinderTo({marker.x + 120, marker.y});
    visit.tap(visit.object("MainGame_mc.mask_mc.clickBtn").stageBounds().center());
    EXPECT_TRUE(visit.sees("tutorial_pop2"));
    EXPECT_FALSE(visit.sees("Score1.Score"));

    visit.player.dragViewfinderTo(marker);
    // Reaching the marker moves the tutorial on by itself, before any tap on the shutter.
    EXPECT_TRUE(visit.sees("tutorial_pop3"));
    visit.player.shoot();
    EXPECT_EQ(visit.textOf("Score1.Score"), "100");
    EXPECT_FALSE(visit.sees("tutorial_pop3"));
}

// Whenever the marker shows, the couple's heads are together right there.
TEST(Photo, EveryMarkerLiesOnTheCoupleCaughtInTheAct) {
    for (int level = 1; level <= 4; ++level) {
        Visit visit(4);
        photosOf(visit, level);
        int windows = 0;
        bool shown = false;
        // Apart from the tutorial's photo nobody shoots, so the phase runs through all its windows
        // to an end panel.
        while (!visit.sees("LevelLose_mc") && !visit.sees("LevelWin_mc")) {
            if (visit.sees("tutorial_pop1.Next_btn")) {
                visit.tap("tutorial_pop1.Next_btn");
                visit.step();
                visit.player.dragViewfinderTo(visit.object("Click").stageBounds().center());
                visit.player.shoot(); // That closes the first window, which is counted.
                // The window is closed again before the check below looks for a marker, which
                // would therefore miss it.
                ++windows;
            }
            const bool showsNow = visit.sees("Click");
            // Counts a window on the first tick of its marker; shown holds what the tick before
            // saw.
            if (showsNow && !shown) {
                ++windows;
                const Point marker = visit.object("Click").stageBounds().center();
                const Rect couple = visit.object("BG.couple").stageBounds();
                EXPECT_TRUE(couple.contains(marker)) << "level " << level << ", window " << windows;
                // The heads are in the upper part of the couple: with a height of 200, the marker
                // has to be less than 70 below the top.
                EXPECT_LT(marker.y - couple.y, couple.height * 0.35) << "level " << level;
            }
            shown = showsNow;
            visit.step();
        }
        EXPECT_EQ(windows, 4) << "level " << level;
    }
}

} // namespace
} // namespace tv::snoopetta
