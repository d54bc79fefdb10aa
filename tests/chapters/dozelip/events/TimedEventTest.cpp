/*
 * Exercises the countdown that breaks into levels 1 to 4: what a tap on its item earns, when it
 * may begin, what a miss costs, and whether its free kiss can win a level. Two of the tests reach
 * it through awaitEvent(), which starts the play clock with one tap and kisses no more, and the
 * other two find their own way there. Each case builds its own SavedGame and Visit.
 */
#include "../Visit.hpp"

namespace tv::dozelip {
namespace {

// Starts the clock and waits, without kissing, for the countdown.
void awaitEvent(Visit& visit, int level) {
    visit.begin(level);
    visit.tap(anywhere);
    visit.until("hurrySecondsTxt", 90000);
}

TEST(TimedEvent, ATapInTimeEarnsTheBonusAndAFreeKissAndPlayGoesOn) {
    struct Case {
        int level;
        int tapAt;
        int bonus;
        int barFrame; // After 120 ticks of kissing, on that level's meter.
        std::string sound;
    };
    // The rows sit on the edges of the bonus steps. In level 1, 16 seconds left earn 5000 and 15
    // earn 3000, while 11 in level 3 still earn 3000 and 10 in level 4 only 1000.
    const std::vector<Case> cases{
        {1, 16, 5000, 18, "sprinklerloop_DZL"}, {1, 15, 3000, 18, "sprinklerloop_DZL"},
        {2, 20, 5000, 17, "telephonesfx_DZL"}, // She is still on her way to the door.
        {2, 1, 1000, 17, "telephonesfx_DZL"},   {3, 11, 3000, 17, "ambulancesfx_DZL"},
        {4, 10, 1000, 15, "skidSfx_DZL"},
    };
    for (const Case& c : cases) {
        const std::string number = std::to_string(c.level);
        SCOPED_TRACE("level " + number + " at " + std::to_string(c.tapAt));
        SavedGame saved(4);
        Visit visit(saved);
        awaitEvent(visit, c.level);
        // The play clock is hidden during the countdown, so its text is read by its path under
        // game_mc.
        const std::string stoppedAt = visit.clip("game_mc").text("timeMc.timeDisplay").text();
        // Comparing strings works because both parts have two digits: "01:00" sorts after "00:59",
        // so this holds only with less than a minute left.
        EXPECT_LE(stoppedAt, "00:59");
        EXPECT_FALSE(visit.sees("timeMc"));
        visit.press(anywhere);
        EXPECT_EQ(visit.labelOf("coupleMc"), "IDLE");
        visit.release();

        visit.waitFor([&] { return visit.textOf("hurrySecondsTxt") == std::to_string(c.tapAt); });
        // The beep is recorded once, whether 16 seconds or 1 are left, and not yet at 20.
        EXPECT_EQ(visit.count("sound beepsfx_DZL"), c.tapAt < 20 ? 1 : 0);
        // Forgetting here leaves only what the tap on the item causes for the checks below. The
        // sounds must be checked before reports(), which forgets the events again.
        visit.forgetEvents();
        visit.tap("event1ItemMc");
        visit.until("timeMc");
        // The score is the bonus alone, so the free kiss moves the meter but adds no points of its
        // own.
        EXPECT_EQ(visit.score(), c.bonus);
        EXPECT_EQ(visit.clip("kissBarMc").currentFrame(), c.barFrame);
        EXPECT_EQ(visit.textOf("timeDisplay"), stoppedAt);
        for (const std::string& sound :
             {c.sound, "level" + number + "Bonus_DZL", "level" + number + "Loop_DZL"}) {
            EXPECT_TRUE(visit.saw("sound " + sound)) << sound;
        }
        EXPECT_EQ(visit.reports(), Lines{"DZL - Passion Bonus Level " + number});

        visit.press(anywhere);
        EXPECT_EQ(visit.labelOf("coupleMc"), "KISS_NO_ITEM");
    }
}

TEST(TimedEvent, ItWaitsForAClearStage) {
    int waited = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        SavedGame saved;
        Visit visit(saved, seed);
        visit.begin(1);
        visit.tap(anywhere);
        visit.ticksUntil([&] { return visit.clock() == 60; });
        // A second lasts about 24 ticks, so a countdown due when the clock leaves 60 comes within
        // 26. A longer wait means that somebody on the stage held it back.
        waited += visit.ticksUntil([&] { return visit.sees("hurrySecondsTxt"); }) > 26 ? 1 : 0;
        for (const char* watcher : {"enemy1Mc", "enemy2Mc", "vipLadyMc"}) {
            EXPECT_EQ(visit.clip("game_mc").clip(watcher).currentLabel(), "IDLE") << seed;
        }
    }
    // At least one of the six seeds must have had to wait, or the IDLE checks above would prove
    // little.
    EXPECT_GT(waited, 0);
}

TEST(TimedEvent, AMissLosesTheLevelInTheHouseAtOnceAndElsewhereUnderEverybodysEyes) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::string number = std::to_string(level);
        SavedGame saved(4);
        Visit visit(saved);
        awaitEvent(visit, level);
        // The countdown holds while the app is away.
        const std::string seconds = visit.textOf("hurrySecondsTxt");
        visit.background();
        visit.wait(30000);
        visit.foreground();
        EXPECT_EQ(visit.textOf("hurrySecondsTxt"), seconds);
        // The countdown starts from 20 seconds, so this outlasts what is left of it.
        visit.wait(20100);
        // Level 1 is lost at once. The others first show the couple caught, with no onlooker left
        // idle, and the game over follows within 60 ticks.
        if (level > 1) {
            visit.ticksUntil([&] { return visit.labelOf("coupleMc") == "CAUGHT_ANIM"; });
            EXPECT_EQ(visit.onlookerIn("IDLE"), nullptr);
            visit.steps(60);
        }
        EXPECT_EQ(visit.screen(), "GAMEOVER_ANIM");
        EXPECT_TRUE(visit.saw("analytics DZL - Lose Level " + number + "|Properties|Out of time"));

        visit.awaitButtons();
        // The texts are numbered from level 2 on, one behind the level: level 3 shows chgltxt2_mc.
        const std::string suffix = std::to_string(level - 1) + "_mc";
        EXPECT_TRUE(visit.sees(level == 1 ? "notgood_mc" : "chgltxt" + suffix));
        EXPECT_FALSE(visit.sees(level == 1 ? "ranoutTime_mc" : "timeouttxt" + suffix));
    }
}

TEST(TimedEvent, TheFreeKissCanWinTheLevelButEarnsNoTimeBonus) {
    SavedGame saved;
    Visit visit(saved);
    visit.begin(1);
    const MovieClip& bar = visit.clip("kissBarMc");
    // Kissing on until the look begins is what it takes to get this far so early.
    visit.press(anywhere);
    while (!visit.sees("hurrySecondsTxt")) {
        const MovieClip* coming = visit.onlookerIn("COMING_IN_ANIM");
        // An onlooker on the last frame of coming in begins the look on the next tick. The meter
        // is kept five frames short of its end, so that the level is not won before the countdown.
        const bool risky = (coming != nullptr && coming->clip("currentMc").isOnLastFrame()) ||
                           visit.onlookerIn("LOOK_AROUND_ANIM") != nullptr ||
                           visit.sees("vipLadyMc") || bar.currentFrame() > bar.totalFrames() - 5;
        visit.release();
        if (!risky) {
            visit.press(anywhere);
        }
        visit.step();
    }
    visit.release();
    const int score = visit.score();
    visit.tap("event1ItemMc");
    visit.awaitButtons();
    EXPECT_EQ(visit.screen(), "LEVEL_COMPLETE");
    // Tapped at once, the item earns its top bonus of 5000. An ordinary win would also add 100 for
    // each second left.
    EXPECT_EQ(visit.score(), score + 5000);
}

} // namespace
} // namespace tv::dozelip
