/*
 * Plays whole levels from the title to an end screen and judges them by the result, the logged
 * events and the store. The first test follows one reader through a win, a replay and the way out;
 * the second counts wins over several seeds for four kinds of play.
 */
#include "tests/chapters/hedgewink/Visit.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace tv::hedgewink {
namespace {

TEST(Playthrough, AReaderWinsFromTheGridAndTheStoreIsWrittenOnce) {
    Visit visit;
    EXPECT_EQ(visit.stored("bestScore"), "[1000,4920,4870,5100,6510,6000]");
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false,false,false]");
    visit.startLevel();
    ASSERT_TRUE(visit.player.playLevel());
    for (std::string_view tap :
         {"Dog", "Hose", "Cat", "Mouse", "Garage", "Lawn Mower", "Man", "Gutter", "Newspaper"}) {
        EXPECT_EQ(visit.count("analytics HGW - Tap " + std::string(tap) + "|Tap|"), 1) << tap;
    }
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_EQ(visit.count("achievement ACH_0"), 1);
    EXPECT_GT(visit.player.secondsLeft, 30) << "a reader wins with time to spare";
    EXPECT_TRUE(std::ranges::none_of(
        visit.events(), [](const std::string& line) { return line.starts_with("unknownSound"); }));

    // Without this the first win's events would still count, and the check below for one completed
    // chapter would find two.
    visit.forgetEvents();
    visit.tap("PlayagnBtn");
    EXPECT_TRUE(visit.saw("analytics HGW - Replay|Tap|"));
    visit.until("playBtn", 3000);
    visit.startLevel();
    ASSERT_TRUE(visit.player.playLevel());
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1) << "every win completes the chapter";
    visit.leaveChapter();
    EXPECT_TRUE(visit.sees("heart_mc"));
}

TEST(Playthrough, AReaderWinsOnMostSeedsAndALateOneOrAnIdlerLoses) {
    struct Case {
        // A row sets how the visit's player behaves and the range its number of wins must fall in,
        // both ends included.
        Player::Style style;
        double reactionMs;
        double readingMs;
        int mostWins;
        int leastWins;
    };
    for (const Case& play :
         {Case{Player::Style::Reads, 300, 1700, 10, 8}, Case{Player::Style::Reads, 20000, 0, 0, 0},
          Case{Player::Style::Guesses, 300, 1700, 0, 0},
          Case{Player::Style::Idles, 300, 0, 0, 0}}) {
        int wins = 0;
        // A row that expects wins needs ten seeds to measure a rate; where no win is allowed, two
        // will do.
        const int seeds = play.leastWins > 0 ? 10 : 2;
        for (int seed = 1; seed <= seeds; ++seed) {
            Visit visit({.seed = static_cast<std::uint64_t>(seed)});
            visit.player.style = play.style;
            visit.player.reactionMs = play.reactionMs;
            visit.player.readingMs = play.readingMs;
            visit.startLevel();
            wins += visit.player.playLevel() ? 1 : 0;
        }
        std::cout << "style " << static_cast<int>(play.style) << " reaction " << play.reactionMs
                  << ": " << wins << " of " << seeds << '\n';
        EXPECT_LE(wins, play.mostWins) << static_cast<int>(play.style) << " " << play.readingMs;
        EXPECT_GE(wins, play.leastWins) << static_cast<int>(play.style) << " " << play.readingMs;
    }
}

} // namespace
} // namespace tv::hedgewink
