/*
 * Plays whole rides with the delayed-reaction player and checks how they end. One test takes a
 * single visit from level 1 to level 4 and reads the events and the store on the way. The others
 * open a fresh visit for a ride and vary the seed, the way of kissing or the reaction time, and
 * where luck has a part they count wins over several seeds against a limit.
 */
#include "tests/chapters/taxiroo/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::taxiroo {
namespace {

TEST(Playthrough, LeadsFromTheGridThroughFourRidesToTheChaptersEnd) {
    Visit visit;
    visit.startLevel(1);
    for (int level = 1; level < 4; ++level) {
        ASSERT_TRUE(visit.player.finishLevel()) << "level " << level;
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        // Leads straight into the next ride, so startLevel is needed just once. The fourth ride
        // stands after the loop, because its win completes the chapter instead.
        visit.tap("next_level");
    }
    ASSERT_TRUE(visit.player.finishLevel());

    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_TRUE(visit.saw("achievement ACH_11"));
    for (std::string_view sound : {"sound KVB_gameScreen", "sound KVB_introScreen",
                                   "sound KVB_misslebeep3Sound", "sound KVB_suckingSound"}) {
        EXPECT_TRUE(visit.saw(sound)) << sound;
    }
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true]");
    visit.leaveChapter();
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Opens all four levels, so that whichever level is the parameter can be started.
        Visit visit(4, {.seed = seed});
        visit.startLevel(GetParam());
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    EXPECT_GE(wins, 8);
}

TEST_P(EachLevel, IsLostOnTimeByAPlayerWhoNeverKisses) {
    Visit visit(4);
    visit.startLevel(GetParam());
    visit.player.kissing = Player::Kissing::Never;
    EXPECT_FALSE(visit.player.finishLevel());
    EXPECT_EQ(visit.clip("levelLoseText").currentLabel(), "timeout");
}

// The end of a Range is left out, so this runs levels 1 to 4.
INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(1, 5));

TEST(Playthrough, APlayerWhoKissesThroughTheLooksIsCaughtOnTheFirstRide) {
    Visit visit(2);
    visit.startLevel(1);
    visit.player.kissing = Player::Kissing::Regardless;
    EXPECT_FALSE(visit.player.finishLevel());
    EXPECT_EQ(visit.clip("levelLoseText").currentLabel(), "caught");
    EXPECT_TRUE(visit.saw("sound KVB_heartBrkSound"));
}

TEST(Playthrough, TheLastRideMostlyBeatsAPlayerWhoReactsInSevenTenthsOfASecond) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Visit visit(4, {.seed = seed});
        visit.startLevel(4);
        visit.player.reactionMs = 700;
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    EXPECT_LT(wins, 3);
}

} // namespace
} // namespace tv::taxiroo
