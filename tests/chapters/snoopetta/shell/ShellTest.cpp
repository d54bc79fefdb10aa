/*
 * Checks what surrounds the levels: which of them are open, what is stored, what is sent to the
 * hub, and the sound after a pause. play() takes a level to its end panel with a given result, so
 * a test reads as a series of wins and losses. They all happen in one Visit, whose store and count
 * of losses carry over from one call to the next, so the order of the calls matters.
 */
#include "runtime/audio/SoundCapture.hpp"
#include "tests/chapters/snoopetta/Visit.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace tv::snoopetta {
namespace {

void play(Visit& visit, int level, bool wins) {
    visit.startLevel(level);
    // The setting stays on the player after the call, so it is set for both results; a loss would
    // otherwise carry over into the next level.
    visit.player.shooting = wins ? Player::Shooting::Aims : Player::Shooting::Never;
    ASSERT_EQ(visit.player.finishLevel(), wins) << "level " << level;
    visit.wait(500);
}

TEST(Shell, AFirstVisitOffersLevelOneAndLogsEachStepOfItsStart) {
    Visit visit;
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false]");
    EXPECT_EQ(visit.textOf("Play_btn"), "PLAY");
    visit.tap("Play_btn");
    visit.wait(600);
    EXPECT_EQ(visit.clip("level_1").currentLabel(), "UNLOCK");
    EXPECT_EQ(visit.clip("level_3").currentLabel(), "LOCK");
    EXPECT_EQ(visit.clip("level_3.picture").currentLabel(), "LEVEL3");
    // A tap on a locked level changes nothing: the level select stays up and no request is added.
    visit.tap("level_2");
    EXPECT_TRUE(visit.sees("customLevelSelect"));
    EXPECT_EQ(visit.takeRequests(), (Lines{"SNP - Start game", "SHOWTOPBANNER"}));

    visit.tap("level_1");
    // Requests taken before are not repeated here. The level's name has two spaces before the dash
    // when the level opens, and one when Start_btn is tapped; that alone tells the two lines
    // apart.
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"Start Screen", "SNP - Start Screen", "SNP - Open Football Fiasco",
                     "SNP - Football Fiasco  - Start", "SHOWTOPMINIBANNER"}));
    visit.wait(500);
    visit.tap("Start_btn");
    EXPECT_EQ(visit.takeRequests(), Lines{"SNP - Football Fiasco - Start"});
}

TEST(Shell, AWinOpensTheNextLevelAtOnceAndItsButtonsTellTheHub) {
    Visit visit;
    play(visit, 1, true);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false,false]");
    EXPECT_TRUE(visit.saw("achievement ACH_8"));
    const Lines ending = visit.takeRequests();
    // Compares the last six requests, since those before them come from the start of the level and
    // the play.
    EXPECT_EQ(Lines(ending.end() - 6, ending.end()),
              (Lines{"End Screen", "SNP - End Screen", "SHOWTOPBANNER",
                     "SNP - Football Fiasco - Win", "SHOWYOYO", "CHECKINTERSTITIAL"}));
    EXPECT_EQ(visit.textOf("LevelWinText_mc"), "Neat!");

    for (const auto& [button, request] : {std::pair{"more_btn", "SHOWMOREGAMES"},
                                          {"rate_btn", "RATEUS"},
                                          {"feed_btn", "ACHIEVEMENTS"}}) {
        visit.tap(button);
        EXPECT_EQ(visit.takeRequests(), Lines{request});
        visit.engine().alerts().answer(0); // The hub may say that it is offline.
    }
    visit.tap("PlayAgain_btn");
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"SNP - Play Again|Properties|Football Fiasco",
                     "SNP - Football Fiasco  - Start", "HIDEYOYO", "SHOWTOPMINIBANNER"}));
    ASSERT_TRUE(visit.player.finishLevel());
    // Drops the requests of the replayed win, so that the next list begins with the tap on the
    // button.
    visit.forgetEvents();
    visit.tap("NextLevel_btn");
    EXPECT_EQ(visit.takeRequests(), (Lines{"SNP - Football Fiasco  - Next", "HIDEYOYO",
                                           "SNP - Café Infidel - Start", "SHOWTOPMINIBANNER"}));
    visit.wait(500);
    visit.tap("Start_btn");
    // Here the two start lines differ in the accent as well: é when the level opens, a plain e
    // after Start_btn.
    EXPECT_EQ(visit.takeRequests(), Lines{"SNP - Cafe Infidel - Start"});
}

// Two losses in level 1 and one in level 2 make three, and the win between them does not clear the
// count. The third opens the level after the one just lost, level 3. The count then begins again:
// two losses in level 3 change nothing, and the next one opens level 4.
TEST(Shell, ThreeLossesOverAllLevelsOpenTheNextLevel) {
    Visit visit;
    play(visit, 1, false);
    EXPECT_FALSE(visit.sees("NextLevel_btn"));
    // Without a next button the level select button stands at 180.
    EXPECT_EQ(visit.object("LevelSelect_btn").x, 180);
    play(visit, 1, false);
    play(visit, 1, true);
    play(visit, 2, false); // The third loss, in another level.
    EXPECT_TRUE(visit.sees("NextLevel_btn"));
    EXPECT_EQ(visit.object("NextLevel_btn").x, 436.75);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,false]");

    play(visit, 1, false); // Its next level is open, so this does not count.
    play(visit, 3, false);
    play(visit, 3, false);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,false]");
    play(visit, 3, false);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true]");
}

TEST(Shell, TheLastLevelCountsItsLossesInVainAndEveryWinCompletesTheChapter) {
    Visit visit(4);
    // Four losses, one more than opens a level elsewhere; after the last level there is none to
    // open.
    for (int loss = 0; loss < 4; ++loss) {
        play(visit, 4, false);
        EXPECT_FALSE(visit.sees("NextLevel_btn"));
        EXPECT_TRUE(visit.saw("analytics SNP - Club CIA - Lose|Tap|"));
    }
    play(visit, 4, true);
    visit.tap("PlayAgain_btn");
    EXPECT_TRUE(visit.saw("analytics SNP - Play Again|Properties|Club CIA"));
    // She still aims, as play() left her set to win.
    ASSERT_TRUE(visit.player.finishLevel());
    // One for each of the two wins, in contrast to the achievement.
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 2);
    EXPECT_EQ(visit.count("achievement ACH_9"), 1);       // The hub tells only of a new one.
    EXPECT_EQ(visit.count("stage CHECKINTERSTITIAL"), 4); // After each loss only.
}

TEST(Shell, TwoPausesAndOneResumeLeaveTheSoundAsThePlayerSetIt) {
    Visit visit(2);
    visit.startLevel(2);
    visit.wait(1000);
    // The pauses overlap: what the back key brought up is still unanswered when the game goes to
    // the background and when it returns.
    visit.key(Key::Back);
    visit.background();
    visit.wait(2000);
    visit.foreground();
    visit.answer(1);
    visit.step();
    // The capture starts after the answer, so it cannot pick up sound from before the pauses.
    SoundCapture capture;
    visit.wait(500);
    // One sample above the threshold is enough to show that the sound is back; a silent output
    // would have none.
    EXPECT_TRUE(std::ranges::any_of(capture.samples(), [](float at) { return at > 0.001; }));
}

} // namespace
} // namespace tv::snoopetta
