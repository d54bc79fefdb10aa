/*
 * Covers the two ordinary ways to lose, by the third catch and by the clock, and what the lose
 * screen offers afterwards. It also checks the help for a stuck player, where repeated losses open
 * the next level. The saved game decides whether next_mc shows, so each test chooses how many
 * slots start unlocked.
 */
#include "../Visit.hpp"

namespace tv::dozelip {
namespace {

TEST(LoseScreen, TheThirdCatchLosesEachLevel) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        SavedGame saved(endless);
        Visit visit(saved);
        visit.begin(level);
        Player(visit, {.heedsWarnings = false}).playUntil([&] {
            // The lives go out from life3Mc down to life1Mc, so this is the third catch.
            return visit.labelOf("life1Mc") == "OFF";
        });
        visit.release();
        visit.forgetEvents();
        visit.awaitButtons();
        EXPECT_TRUE(visit.saw("sound gameoverLoop_DZL"));
        EXPECT_EQ(visit.reports(),
                  (Lines{"DZL - Lose Level " + std::to_string(level) + "|Properties|Out of life",
                         "End Screen", "DZL - End Screen", "SHOWYOYO", "SHOWBOTBANNER",
                         "SHOWBOTBANNER", "CHECKINTERSTITIAL"}));

        visit.tap("next_mc");
        visit.start();
        // Losing level 2 leads on to lbllevel3. After level 4 the label stays at lbllevel4, and
        // endlessKissText_mc marks the endless mode.
        EXPECT_EQ(visit.screen(), "lbllevel" + std::to_string(std::min(level + 1, 4)));
        EXPECT_EQ(visit.sees("endlessKissText_mc"), level == 4);
    }
}

TEST(LoseScreen, TimeRunsOutASecondAfterZeroWithNoSecondEvent) {
    SavedGame saved(2);
    Visit visit(saved);
    visit.begin(2);
    visit.tap(anywhere);
    visit.until("hurrySecondsTxt");
    // Using up the timed event first leaves the clock as the only way to lose, and nobody kisses,
    // so no catch can come before it.
    visit.tap("event1ItemMc");
    visit.until("timeMc");
    visit.ticksUntil([&] { return visit.clock() == 0; });
    // The clock still shows 0 for a whole second, which is 24 ticks, give or take one.
    EXPECT_NEAR(visit.ticksUntil([&] { return visit.screen() == "GAMEOVER_ANIM"; }), 24, 1);
    visit.awaitButtons();
    EXPECT_TRUE(visit.saw("analytics DZL - Lose Level 2|Properties|Out of time"));
    EXPECT_TRUE(visit.sees("timeouttxt1_mc"));
    EXPECT_FALSE(visit.sees("chgltxt1_mc"));

    visit.forgetEvents();
    for (const char* button : {"mail_share", "rate_us_btn", "more_games_btn"}) {
        visit.tap(button);
        // Each message is answered before the next button is tapped.
        visit.answer(1); // The hub is offline, and says so.
    }
    visit.tap("levelSelect_bt");
    EXPECT_EQ(visit.take("stage"), (Lines{"ACHIEVEMENTS", "RATEUS", "SHOWMOREGAMES",
                                          "SHOWBOTBANNER", "HIDEYOYO", "HIDEYOYO"}));
    EXPECT_TRUE(visit.sees("customLevelSelect"));
}

TEST(LoseScreen, TheThirdLossBeforeALockedLevelOpensIt) {
    SavedGame saved(2);
    Visit visit(saved);
    // The loss in level 1 does not count, since level 2 is open.
    for (const int level : {2, 1, 2}) {
        visit.begin(level);
        visit.loseAllLives();
        EXPECT_EQ(visit.sees("next_mc"), level == 1);
        visit.tap("levelSelect_bt");
    }
    // Two losses in level 2 have counted so far, so level 3, the third entry, is still locked.
    EXPECT_EQ(saved.stored("levelCompleted"), "[true,true,false,false,false]");

    visit.begin(2);
    visit.loseAllLives();
    EXPECT_EQ(saved.stored("levelCompleted"), "[true,true,true,false,false]");

    // The count begins again.
    visit.tap("next_mc");
    visit.start();
    visit.loseAllLives();
    EXPECT_TRUE(visit.saw("analytics DZL - Lose Level 3|Properties|Out of life"));
    // This is only the first loss before level 4, so there is no way on yet.
    EXPECT_FALSE(visit.sees("next_mc"));
}

} // namespace
} // namespace tv::dozelip
