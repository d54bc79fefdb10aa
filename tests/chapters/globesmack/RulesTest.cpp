/*
 * Checks the chapter's rules one at a time, and the requests its end screens send. A test either
 * lets time pass without a touch, or has visit.player play until the wanted heart shows and then
 * makes the deciding tap itself. A short wait after such a tap lets the game answer before lives,
 * bars or sounds are read. Values to compare are read just before the tap, because the play that
 * leads up to it moves them too.
 */
#include "tests/chapters/globesmack/Visit.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace tv::globesmack {
namespace {

int lives(Visit& visit) {
    return std::stoi(visit.textOf("txt_life"));
}

// Stands in for the score, which these tests read only as a frame of the bar.
int scoreFrame(Visit& visit) {
    return visit.clip("_timerBar").currentFrame();
}

// Plays well until a heart of that kind shows, and gives its name.
std::string awaitHeart(Visit& visit, const std::string& kind) {
    const std::string name = "bubble_" + kind;
    // The lambda refers to the local name, so it must be cleared before this function returns.
    // finishLevel tests it before each look and tap, so play stops as soon as the heart is seen.
    visit.player.playUntil = [&] { return visit.sees(name); };
    visit.player.finishLevel();
    visit.player.playUntil = {};
    if (!visit.sees(name)) {
        // finishLevel returns false both for a stop and for a loss, so sight of the heart decides.
        // It throws because gtest's ASSERT macros need a function that returns void.
        throw std::runtime_error("no " + kind + " heart came");
    }
    return name;
}

// Plays well for a while.
void playFor(Visit& visit, double ms) {
    // Returns sooner if the level ends first.
    const double until = now() + ms;
    visit.player.playUntil = [until] { return now() >= until; };
    visit.player.finishLevel();
    visit.player.playUntil = {};
}

TEST(Rules, AnUntappedPinkHeartBurstsAfterItsGrowthAndCostsALife) {
    Visit visit(unlockedStore());
    visit.startLevel(2);
    // The life goes between 4700 and 4900 ms after the start: at 4700 all 3 are left and the heart
    // still shows.
    visit.wait(2000 + 2700);
    EXPECT_EQ(lives(visit), 3);
    EXPECT_TRUE(visit.sees("bubble_pink"));
    visit.wait(200);
    EXPECT_EQ(lives(visit), 2);
    EXPECT_TRUE(visit.saw("sound GBS_ExpiredPop"));
}

TEST(Rules, GoldenAndDarkHeartsGiveAndTakeALife) {
    // The seed must bring a dark heart and later a golden one, or awaitHeart throws.
    Visit visit(Value(), {.seed = 3});
    visit.startLevel(1);
    const std::string dark = awaitHeart(visit, "black");
    visit.wait(100);
    EXPECT_TRUE(visit.sees("pop_mc"));
    int before = lives(visit);
    visit.tap(dark);
    visit.wait(60);
    EXPECT_EQ(lives(visit), before - 1);

    const std::string golden = awaitHeart(visit, "yellow");
    // Read afresh, since the play up to the golden heart may have cost or given lives.
    before = lives(visit);
    visit.tap(golden);
    visit.wait(60);
    EXPECT_EQ(lives(visit), before + 1);
}

// A newborn heart is drawn less than 56 units wide, but takes a press on a 56-unit round pad, which
// sways with it.
TEST(Rules, ANewbornHeartTakesAPressWithinItsTouchPad) {
    struct Case {
        Point offset;
        bool bursts;
    };
    // The pad's radius is 28. The first two presses are 25 from its centre and the third about
    // 24.04, all inside; the last, at 34, is outside.
    for (const Case& press :
         {Case{{25, 0}, true}, Case{{0, -25}, true}, Case{{-17, 17}, true}, Case{{34, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << press.offset.x << "," << press.offset.y);
        Visit visit(unlockedStore());
        visit.startLevel(2);
        // Single steps catch the heart in the first frame that shows it, while it is still small.
        while (!visit.sees("bubble_pink")) {
            visit.step();
        }
        const DisplayObject& heart = visit.object("bubble_pink");
        // Below 48 units, half the art's width is under 24, so the three presses that should burst
        // the heart are farther out than that and need the pad.
        ASSERT_LT(heart.scaleX * 100, 48); // The art is 100 units wide at scale 1.
        const Point centre = visit.object("bubble_pink.touchPad").stageBounds().center();
        visit.press(centre + press.offset);
        visit.release();
        visit.wait(60);
        EXPECT_EQ(visit.saw("sound GBS_PinkPop"), press.bursts);
    }
}

TEST(Rules, TheDoubleHeartDoublesThePointsOfAPinkUntilItsBarRunsOut) {
    Visit visit(unlockedStore());
    visit.startLevel(4);
    const std::string red = awaitHeart(visit, "red");
    visit.tap(red);
    visit.wait(60);
    // Frame 1 is the bar at rest, so any later frame means that the power is running.
    EXPECT_EQ(visit.clip("power_red").currentFrame() > 1, true);

    const std::string pink = awaitHeart(visit, "pink");
    const int before = scoreFrame(visit);
    visit.tap(pink);
    visit.wait(60);
    // 16 of the target's 350 points are 4.6 frames of the bar, and 8 would be 2.3.
    EXPECT_GE(scoreFrame(visit) - before, 4);

    playFor(visit, 8200);
    EXPECT_EQ(visit.clip("power_red").currentFrame(), 1);
}

TEST(Rules, TheHourglassHeartSlowsTheGrowthOfTheOthers) {
    Visit visit(unlockedStore());
    visit.startLevel(5);
    // Growth is the change of scaleX over 400 ms, and the heart must live through that wait
    // because it is held by reference. The normal rate comes from the purple heart before its tap
    // and the slowed one from a pink heart after it, so the two kinds must grow alike for the
    // ratio to mean anything.
    const auto growthOver = [&](const std::string& name) {
        DisplayObject& heart = visit.object(name);
        const double before = heart.scaleX;
        visit.wait(400);
        return heart.scaleX - before;
    };
    const std::string purple = awaitHeart(visit, "purple");
    const double normal = growthOver(purple);
    visit.tap(purple);
    visit.wait(60);
    const double slowed = growthOver(awaitHeart(visit, "pink"));
    // Passes from 0.6 to 0.8: growth of 0.10 before and 0.07 after gives 0.7.
    EXPECT_NEAR(slowed / normal, 0.7, 0.1);
}

TEST(Rules, TheBestStarsOfTheLastCityAreOnTheDiskAsSoonAsItsWinShows) {
    // The last city can be lost, so seeds are tried until the first win, and only ten losses fail
    // the test.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(unlockedStore(), {.seed = seed});
        visit.startLevel(5);
        if (visit.player.finishLevel()) {
            // Nothing more is played: the store is read as a game that died here would leave it.
            const std::string win =
                visit.take("analytics").back(); // "GBS - Win (5)|Property|3 Stars"
            // "|Property|" is 10 characters long, so the number starts right after it, and stoi
            // stops at the space: "3 Stars" gives 3.
            const int stars = std::stoi(win.substr(win.find("|Property|") + 10));
            EXPECT_EQ(visit.stored("stars"), "[3,2,1,0," + std::to_string(stars) + "]");
            EXPECT_EQ(visit.stored("levelCompleted"), "[1,1,1,1,0]");
            return;
        }
    }
    FAIL() << "the last city was never won";
}

TEST(Rules, AWinKeepsTheBetterOfTheOldAndTheNewStars) {
    Visit visit(unlockedStore());
    visit.startLevel(1);
    visit.player.finishLevel();
    const std::string firstStars = visit.stored("stars");
    EXPECT_EQ(firstStars.substr(0, 2), "[3");
    visit.settleAndTap("btn_levelSelect");
    visit.startLevel(4);
    ASSERT_TRUE(visit.player.finishLevel());
    // Level 4 starts with 0 stars in this store, so its win has to change the list, while level 1
    // already holds 3 and cannot rise.
    EXPECT_NE(visit.stored("stars"), firstStars);
    visit.settleAndTap("btn_levelSelect");
    visit.wait(900);
    EXPECT_NE(visit.textOf("star_txt"), "6/15");
}

TEST(Shell, TheEndScreensSendTheirEventsInOrder) {
    Visit visit(unlockedStore());
    visit.startLevel(2);
    // Drops what the start of the level sent, so that the next call returns only what follows.
    visit.takeRequests();
    visit.wait(20000);
    ASSERT_TRUE(visit.sees("go_txt"));
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"analytics End Screen|Tap|", "stage CHECKINTERSTITIAL", "stage SHOWYOYO",
                     "stage RATEAPP", "stage SHOWTOPBANNER", "analytics GBS - Lose (2)|Tap|"}));
    visit.settleAndTap("btn_tryAgain");
    ASSERT_TRUE(visit.player.finishLevel());
    const Lines won = visit.takeRequests();
    const std::size_t end = std::ranges::find(won, "analytics End Screen|Tap|") - won.begin();
    // Without the end screen's line, end equals the size and the list built below would be empty.
    ASSERT_LT(end, won.size());
    EXPECT_EQ(Lines(won.begin() + static_cast<long>(end), won.end()),
              (Lines{"analytics End Screen|Tap|", "stage SHOWTOPBANNER", "achievement ACH_23",
                     "stage CHECKINTERSTITIAL", "stage SHOWYOYO", "stage RATEAPP",
                     "analytics GBS - Win (2)|Property|3 Stars"}));
    // The earlier call emptied the list after the loss, so the replay is the first entry.
    EXPECT_EQ(won.front(), "analytics GBS - Replay (2)|Tap|");
}

} // namespace
} // namespace tv::globesmack

namespace tv::globesmack {
namespace {

TEST(Shell, AFirstRunOpensOnlyParisAndItsRulesComeOnlyFromTheLevelSelect) {
    Visit visit;
    visit.settleAndTap("playBtn");
    visit.wait(900);
    EXPECT_EQ(visit.textOf("star_txt"), "0/15");
    EXPECT_TRUE(visit.canTouch("level_0"));
    EXPECT_FALSE(visit.canTouch("level_1"));
    EXPECT_EQ(visit.stored("levelUnlocked"), "[1,0,0,0,0]");

    visit.settleAndTap("level_0");
    EXPECT_TRUE(visit.sees("i_txt"));
    visit.settleAndTap("start_btn");
    // Fifteen seconds without a touch are enough to lose the first level.
    visit.wait(15000);
    ASSERT_TRUE(visit.sees("go_txt"));
    visit.settleAndTap("btn_tryAgain");
    EXPECT_FALSE(visit.sees("i_txt"));
    EXPECT_TRUE(visit.sees("txt_life"));
}

} // namespace
} // namespace tv::globesmack
