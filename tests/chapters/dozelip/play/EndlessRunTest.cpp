/*
 * Measures the endless mode, whose clock counts seconds of kissing and whose first catch ends the
 * run. run() kisses up to a given clock reading and then gets caught on purpose; the first test
 * compares the end screen, the stored best time and the reports with a table, and the second shows
 * which time does not count.
 */
#include "../Visit.hpp"

namespace tv::dozelip {
namespace {

// Kisses for exactly so long, then gets caught with a kiss too short to count. Only a quick hand
// lasts a minute and a half.
void run(Visit& visit, int seconds) {
    if (seconds > 0) {
        Player(visit, {.reactionMs = 50}).playUntil([&] { return visit.clock() == seconds; });
        visit.release();
    } else {
        visit.tap(anywhere);
    }
    // Waiting for the look to begin makes the catch certain on the very next tick, so the last
    // kiss adds nothing to the clock.
    visit.ticksUntil([&] { return visit.onlookerIn("LOOK_AROUND_ANIM"); });
    visit.forgetEvents();
    visit.press(anywhere);
    visit.step();
    visit.release();
    visit.wait(1900);
    EXPECT_EQ(visit.labelOf("life2Mc"), "OFF");
    // The end screen has to be up 2100 ms after the release.
    visit.wait(200);
    EXPECT_EQ(visit.screen(), "LEVEL_COMPLETE");
    visit.awaitButtons();
}

TEST(EndlessRun, TheFirstCatchEndsItAndOnlyALongerRunReplacesTheBestTime) {
    struct Case {
        std::string storedBest;
        int seconds;
        std::string band;
        std::string time;
        std::string best;
    };
    // The bands change after 30 seconds, at 60 and after 90. A run equal to the best leaves the
    // stored text as it was, so 30 against "0:30" keeps "0:30", while 31 writes "00:31" in the
    // clock's form.
    const std::vector<Case> cases{
        {"0:0", 0, "Within 30 Sec", "0:0", "0:0"},
        {"0:30", 30, "Within 30 Sec", "00:30", "0:30"},
        {"0:30", 31, "31 to 60 Sec", "00:31", "00:31"},
        {"01:30", 60, "1 to 1:30 Mins", "01:00", "01:30"},
        {"01:30", 91, "1:31 & above Mins", "01:31", "01:31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SavedGame saved(endless, c.storedBest);
        Visit visit(saved);
        visit.begin(endless);
        run(visit, c.seconds);
        EXPECT_EQ(visit.textOf("time_seconds"), c.time);
        EXPECT_EQ(visit.textOf("bestTIME"), c.best);
        EXPECT_EQ(saved.stored("_bestTIME"), '"' + c.best + '"');
        EXPECT_FALSE(visit.sees("next_mc"));
        EXPECT_EQ(
            visit.reports(),
            (Lines{"DZL - End Endless Mode|Properties|" + c.band, "End Screen", "DZL - End Screen",
                   "SHOWYOYO", "SHOWBOTBANNER", "CHAPTER_COMPLETED", "CHECKINTERSTITIAL"}));

        visit.tap("kissAgain_mc");
        // The call to reports() above forgot the end of the run, so this list holds only what the
        // replay button caused.
        EXPECT_EQ(visit.reports(), (Lines{"DZL - Replay Kiss Again", "SHOWBOTBANNER", "HIDEYOYO",
                                          "DZL - Start Endless Mode"}));
        visit.start();
        EXPECT_EQ(visit.textOf("timeDisplay"), "00:00");
    }
}

TEST(EndlessRun, OnlyWholeSecondsOfKissingInViewCount) {
    SavedGame saved(endless);
    Visit visit(saved);
    visit.begin(endless);
    visit.tap(anywhere);
    visit.wait(1100);
    // Two holds of 600 ms make 1200 ms together, yet the clock stays at 0: a release drops the
    // unfinished second.
    for (int hold = 0; hold < 2; ++hold) {
        visit.press(anywhere);
        visit.wait(600);
        visit.release();
    }
    EXPECT_EQ(visit.clock(), 0);

    visit.press(anywhere);
    visit.wait(1100);
    visit.background();
    visit.wait(60000);
    visit.foreground();
    EXPECT_EQ(visit.clock(), 1);

    // Nor does the leave question, which the back key can open under a resting finger.
    visit.press(anywhere);
    visit.key(Key::Back);
    visit.wait(60000);
    EXPECT_EQ(visit.clock(), 1);
}

} // namespace
} // namespace tv::dozelip
