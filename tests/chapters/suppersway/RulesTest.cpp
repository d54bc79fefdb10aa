/*
 * Checks the scoring and refusal rules as plain functions, with no game running. Points for
 * outfit, dishes and dressing come first, then the warnings for an unfinished section, and last
 * the meter, which turns the three section scores into stars and a win or a loss. The expected
 * numbers are written out case by case, so a change to a points table or a threshold shows up
 * here.
 */
#include "chapters/suppersway/Rules.hpp"

#include <gtest/gtest.h>

namespace tv::suppersway {
namespace {

TEST(Rules, EachSuitorsOwnStyleScoresMostAndHisFavouritesAreTheDishesOfHisTable) {
    for (int suitor = 1; suitor <= suitorCount; ++suitor) {
        EXPECT_EQ(outfitPoints(suitor, suitor), 100) << suitor;
        for (int style = 1; style <= styleCount; ++style) {
            // Another style may tie with his own at 100 but not beat it, and even the worst match
            // earns 40.
            EXPECT_LE(outfitPoints(suitor, style), 100);
            EXPECT_GE(outfitPoints(suitor, style), 40);
        }
    }
    EXPECT_EQ(outfitPoints(3, 4), 80);
    EXPECT_EQ(outfitPoints(1, 6), 75);
    // The points table and the favourites part ways for the later suitors.
    EXPECT_EQ(favouriteDish(6, Course::Main), 3);
    // Suitor 6 favours main dish 3, which earns 10, while dish 5 earns 25. For him the favourite
    // is therefore not the dish with the most points.
    EXPECT_EQ(dishPoints(6, Course::Main, 3), 10);
    EXPECT_EQ(dishPoints(6, Course::Main, 5), 25);
    EXPECT_EQ(dishPoints(4, Course::Main, 5), 10);
    EXPECT_EQ(dishPoints(4, Course::Main, 6), 20);
    // Only the first three suitors are held to this: their favourites, one for each course, make
    // up a full 100.
    for (int suitor = 1; suitor <= 3; ++suitor) {
        int kitchen = 0;
        for (Course course : courses) {
            kitchen += dishPoints(suitor, course, favouriteDish(suitor, course));
        }
        EXPECT_EQ(kitchen, 100) << suitor;
    }
}

// Each shape takes four numbers in a row, one for each colour. Item 8 is thus the last colour of
// shape 2, and item 9 the first of shape 3.
TEST(Rules, PlatesAndCandlesAreNumberedShapeByShape) {
    EXPECT_EQ(shapeOfItem(8), 2);
    EXPECT_EQ(colourOfItem(8), 4);
    EXPECT_EQ(shapeOfItem(9), 3);
    EXPECT_EQ(colourOfItem(9), 1);
    EXPECT_EQ(shapeOfItem(1), 1);
    EXPECT_EQ(colourOfItem(12), 4);
}

TEST(Rules, TheDressingSumIsHalvedAndRoundedUp) {
    EXPECT_EQ(dressingScore(80, 40, 10, 30), 80);
    // 75 + 20 + 30 + 10 is 135, whose half of 67.5 becomes 68.
    EXPECT_EQ(dressingScore(75, 20, 30, 10), 68);
    EXPECT_EQ(dressingScore(75, 20, 10, 10), 58);
    EXPECT_EQ(dressingScore(40, 20, 10, 10), 40);
    EXPECT_EQ(dressingScore(100, 40, 30, 30), 100);
}

TEST(Rules, AMissingSetLeadsToItsWarningAndTheTabToFill) {
    struct Case {
        bool earrings, eyes, lips;
        int frame, tab;
    };
    // These are all seven incomplete sets. The tab to open is not simply the first one missing:
    // without earrings and eyes it is 3, the eyes, and only a lack of earrings alone, or of
    // everything, leads to tab 1.
    for (const Case& c : {Case{false, false, false, 21, 1}, Case{false, false, true, 19, 3},
                          Case{false, true, false, 20, 2}, Case{true, false, false, 18, 3},
                          Case{false, true, true, 17, 1}, Case{true, false, true, 15, 3},
                          Case{true, true, false, 16, 2}}) {
        const Refusal refusal = dressingRefusal(c.earrings, c.eyes, c.lips);
        EXPECT_EQ(refusal.frame, c.frame);
        EXPECT_EQ(refusal.tab, c.tab) << c.frame;
    }
    struct Set {
        std::array<bool, 4> picked;
        int frame, tab;
    };
    // Here, and in the kitchen below, the tab is the first one unfilled, counted from 1: with the
    // first and third picked, it is 2.
    for (const Set& s :
         {Set{{false, false, false, false}, 21, 1}, Set{{true, false, true, false}, 36, 2},
          Set{{false, true, false, true}, 29, 1}, Set{{true, false, false, false}, 33, 2},
          Set{{true, true, false, false}, 28, 3}, Set{{true, true, true, false}, 26, 4},
          Set{{false, false, true, true}, 31, 1}, Set{{false, true, false, false}, 34, 1}}) {
        const Refusal refusal = tableRefusal(s.picked);
        EXPECT_EQ(refusal.frame, s.frame);
        EXPECT_EQ(refusal.tab, s.tab) << s.frame;
    }
    for (const Set& s :
         {Set{{false, false, false, false}, 52, 1}, Set{{true, true, true, false}, 41, 4},
          Set{{false, true, true, false}, 44, 1}, Set{{true, false, false, true}, 46, 2},
          Set{{true, false, true, false}, 45, 2}, Set{{false, true, false, false}, 50, 1}}) {
        const Refusal refusal = kitchenRefusal(s.picked);
        EXPECT_EQ(refusal.frame, s.frame);
        EXPECT_EQ(refusal.tab, s.tab) << s.frame;
    }
}

TEST(Rules, TheMeterGivesStarsByTheAverageAndOutcomeByTheSum) {
    struct Case {
        std::array<int, 3> points;
        std::array<bool, 3> right;
        int stars;
    };
    // Stars change at averages of 50 and 74. A section marked right counts as 100, so 40, 40 and
    // 55 become 180 in sum and 60 on average, which gives two stars instead of one. When all three
    // are right, nothing is raised.
    for (const Case& c : {
             Case{{60, 60, 60}, {false, false, false}, 2}, // sum 180 wins
             Case{{59, 60, 60}, {false, false, false}, 2}, // sum 179 loses, average 59.7
             Case{{68, 80, 75}, {false, false, false}, 3}, // average 74.33
             Case{{65, 80, 75}, {false, false, false}, 2}, // average 73.33
             Case{{40, 60, 50}, {false, false, false}, 2}, // sum 150, average 50: lost, 2 stars
             Case{{58, 40, 50}, {false, false, false}, 1}, // sum 148
             Case{{49, 49, 49}, {false, false, false}, 1}, // average 49
             Case{{74, 74, 74}, {false, false, false}, 3}, // average 74
             Case{{73, 73, 73}, {false, false, false}, 2}, // average 73
             Case{{40, 40, 55}, {false, false, true}, 2},  // the right kitchen counts as 100
             Case{{40, 40, 40}, {true, true, true}, 1},    // all right: the points stand
         }) {
        const auto values = meterValues(c.points, c.right);
        EXPECT_EQ(starsFor(averageOf(values)), c.stars)
            << c.points[0] << " " << c.points[1] << " " << c.points[2];
    }
    EXPECT_EQ(starsFor(0), 0);
    EXPECT_TRUE(isWon({60, 60, 60}));
    // Exactly 180 is enough, even with one section below 60.
    EXPECT_TRUE(isWon({65, 60, 55}));
    EXPECT_FALSE(isWon({59, 60, 60}));
    EXPECT_FALSE(isWon({78, 50, 50}));
    EXPECT_EQ(meterValues({40, 60, 55}, {false, false, true})[2], 100);
    EXPECT_EQ(meterValues({100, 100, 55}, {true, true, true})[2], 55);
}

TEST(Rules, DirectEventsJoinPrefixSuitorAndSuffixWithBlanks) {
    EXPECT_EQ(dateEvent("Chapter 2 - Boy", 4, "Select Dress - Start"),
              "Chapter 2 - Boy 4 Select Dress - Start");
    // One blank is put between the parts; the double blank comes from the prefix and must survive.
    EXPECT_EQ(dateEvent("Chapter 2 -  Boy", 2, "Design Interior - Complete"),
              "Chapter 2 -  Boy 2 Design Interior - Complete");
}

} // namespace
} // namespace tv::suppersway
