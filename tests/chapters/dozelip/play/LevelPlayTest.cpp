/*
 * Follows ordinary play from the first kiss to a win: when the clock starts, how onlookers and the
 * passer-by catch the couple, who comes on in which order, and how a win is scored. Quiet
 * stretches are stepped by hand, and a Player takes over where a test has to survive or lose lives
 * on the way. Many checks count single ticks, so an extra step or wait between them changes the
 * result.
 */
#include "../Visit.hpp"

#include <set>

namespace tv::dozelip {
namespace {

TEST(LevelPlay, NothingRunsUntilTheFirstKissWhichInTheHouseIsTheSecondTouch) {
    SavedGame saved;
    Visit visit(saved);
    visit.begin(1);
    EXPECT_EQ(visit.textOf("hand_mc.txt"), "When you see this sign, stop kissing!");
    visit.wait(10000);
    EXPECT_EQ(visit.textOf("timeDisplay"), "02:00");
    EXPECT_EQ(visit.score(), 0);

    visit.press(anywhere);
    EXPECT_FALSE(visit.sees("hand_mc"));
    // Each tick of kissing earns 10 points, so 30 ticks make 300. With the 10 idle ticks after
    // them more than a second has passed, and the clock shows 01:59.
    visit.steps(30);
    visit.release();
    visit.steps(10);
    EXPECT_EQ(visit.score(), 300);
    EXPECT_EQ(visit.textOf("timeDisplay"), "01:59");
    EXPECT_FALSE(visit.sees("click_popup"));
    visit.wait(1000);
    EXPECT_TRUE(visit.sees("click_popup"));
    visit.wait(2000);
    EXPECT_FALSE(visit.sees("click_popup"));
}

TEST(LevelPlay, AnOnlookerCatchesFromTheFirstTickOfTheLookAndThePauseHoldsTheClock) {
    SavedGame saved(2);
    Visit visit(saved);
    visit.begin(2);
    visit.tap(anywhere);
    visit.ticksUntil([&] { return visit.onlookerIn("COMING_IN_ANIM"); });
    visit.press(anywhere);
    visit.ticksUntil([&] { return visit.onlookerIn("LOOK_AROUND_ANIM"); });
    // When the look's label first shows, no life is lost yet; the catch comes with the next step.
    EXPECT_EQ(visit.labelOf("life3Mc"), "ON");
    visit.step();
    EXPECT_EQ(visit.labelOf("coupleMc"), "CAUGHT_ANIM");
    EXPECT_EQ(visit.labelOf("life3Mc"), "OFF");

    const int clock = visit.clock();
    const int score = visit.score();
    visit.background();
    visit.foreground();
    visit.press(anywhere);
    // The pause after a catch lasts 60 ticks, and neither leaving the app nor a new press shortens
    // it.
    EXPECT_EQ(visit.ticksUntil([&] { return visit.onlookerIn("GOING_OUT_ANIM"); }), 60);
    EXPECT_EQ(visit.clock(), clock);
    EXPECT_TRUE(visit.saw("sound glassBreakSfx_DZL"));

    // The finger that came down during the pause does not kiss.
    visit.wait(1100);
    EXPECT_EQ(visit.clock(), clock - 1);
    EXPECT_EQ(visit.score(), score);
}

TEST(LevelPlay, ThePasserByCatchesOnlyInsideTheZoneAndAgainAfterThePause) {
    struct Case {
        int level;
        double firstCatchX;
        double step;
        std::string shout;
    };
    // She walks 12 units a tick, to the right in level 2 and to the left in level 3. The first
    // catch there is at 492 and the second at 480, a single step further on.
    for (const Case& c : {Case{2, -92, 12, "manShout1Sfx_DZL"}, Case{3, 492, -12, "huhSfx_DZL"}}) {
        SCOPED_TRACE(c.level);
        SavedGame saved(3);
        Visit visit(saved, 3);
        visit.begin(c.level);
        const MovieClip& passerBy = visit.clip("game_mc").clip("vipLadyMc");
        Player(visit).playUntil([&] { return passerBy.currentLabel() == "WALKING"; });
        for (const double x : {c.firstCatchX, c.firstCatchX + c.step}) {
            // A finger held through the pause does not kiss, so each catch needs a new press. The
            // kiss starts well before the zone, and the exact x shows that she catches nobody
            // until she is inside it.
            visit.release();
            visit.press(anywhere);
            visit.ticksUntil([&] { return passerBy.currentLabel() == "CAUGHT_ANIM"; });
            EXPECT_EQ(passerBy.x, x);
            visit.ticksUntil([&] { return passerBy.currentLabel() == "WALKING"; });
        }
        EXPECT_TRUE(visit.saw("sound " + c.shout));
        EXPECT_EQ(visit.labelOf("life2Mc"), "OFF");
    }
}

// An endless run that nobody kisses in shows the hotel's lineup for as long as one likes.
TEST(Lineup, EverybodyHasATurnInEachRoundAndThePasserByOnlyInTheFirstTwo) {
    SavedGame saved(endless);
    Visit visit(saved);
    visit.begin(endless);
    visit.tap(anywhere);
    const MovieClip& passerBy = visit.clip("game_mc").clip("vipLadyMc");
    const auto newcomer = [&]() -> const MovieClip* {
        return passerBy.currentLabel() == "WALKING" ? &passerBy
                                                    : visit.onlookerIn("COMING_IN_ANIM");
    };
    // Eight onlookers take turns in each round, and the passer-by makes nine in the first two.
    for (const unsigned turns : {9U, 9U, 8U, 8U}) {
        std::set<const MovieClip*> seen;
        for (unsigned turn = 0; turn < turns; ++turn) {
            const int gap = visit.ticksUntil(newcomer);
            EXPECT_TRUE(gap >= 101 && gap <= 150) << gap;
            const MovieClip* watcher = newcomer();
            seen.insert(watcher);
            // The gap is counted from the moment the last one has gone, and waiting for IDLE also
            // keeps the same arrival from being taken for two.
            visit.ticksUntil([&] { return watcher->currentLabel() == "IDLE"; });
        }
        // A set drops repeats, so its size equals the number of turns only if nobody came twice in
        // a round.
        EXPECT_EQ(seen.size(), turns);
        EXPECT_EQ(seen.contains(&passerBy), turns == 9);
    }
}

TEST(LevelPlay, AWinAddsTheSecondsLeftAndIsRatedByTheLivesLeft) {
    SavedGame saved;
    Visit visit(saved);
    visit.begin(1);
    Player(visit, {.heedsWarnings = false}).playUntil([&] { return visit.sees("loseLife_mc"); });
    visit.release();
    int score = 0;
    int clock = 0;
    const MovieClip& game = visit.clip("game_mc");
    // Slowly enough for the timed event to be over first.
    Player(visit, {.hesitationMs = 1000}).playUntil([&] {
        if (game.child("timeMc").visible) {
            score = visit.score();
            clock = visit.clock();
        }
        return false;
    });
    visit.awaitButtons();
    // The winning tick adds its own 10 points, and each second left adds 100: with 40 seconds left
    // the total grows by 4010.
    EXPECT_EQ(visit.score(), score + 10 + 100 * clock);
    EXPECT_EQ(saved.stored("levelScore"), "[" + std::to_string(visit.score()) + ",0,0,0,0,0]");
    EXPECT_EQ(visit.clip("hotnessmeter_mc").currentFrame(), 2);
    EXPECT_TRUE(visit.saw("analytics DZL - Win Level 1|Properties|Better"));
    EXPECT_FALSE(visit.saw("achievement ACH_13"));

    // The popup has explained a lost life once, which is enough for a visit.
    visit.tap("kissAgain_mc");
    visit.start();
    // False means that the level ended without the popup, although this player ignores the
    // warnings.
    EXPECT_FALSE(Player(visit, {.heedsWarnings = false}).playUntil([&] {
        return game.child("loseLife_mc").visible;
    }));
}

} // namespace
} // namespace tv::dozelip
