/*
 * Checks what surrounds the levels: the level grid, the end screens, the requests sent to the hub
 * and the question on the Back key. The tests tap through the screens as a player would and
 * compare the requests as whole lists, so order and repetition matter. Each takeRequests yields
 * what has come since the one before, so a call left out would spill its lines into the next list.
 * Progress is read either from the buttons on show or from the stored values.
 */
#include "tests/chapters/dorkbolt/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::dorkbolt {
namespace {

TEST(Shell, AFirstVisitOffersOnlyTheFirstLevel) {
    Visit visit;
    EXPECT_EQ(visit.textOf("startgame_btn"), "Start");
    EXPECT_FALSE(visit.sees("vc"));
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false]");
    EXPECT_EQ(visit.stored("bestScore"), "[10000,10000,10000,10000]");

    // The tap on the locked level leaves her on the grid, so the list below holds no start of
    // level 2.
    visit.startLevel(2);
    EXPECT_TRUE(visit.sees("level_2.lock_MC"));
    EXPECT_FALSE(visit.sees("level_1.lock_MC"));
    EXPECT_EQ(visit.takeRequests(), (Lines{"DKZ - Start Game", "SHOWTOPBANNER", "SHOWTOPBANNER"}));

    visit.tap("level_1");
    EXPECT_EQ(visit.takeRequests(), (Lines{"DKZ - Start Level 1", "Start Screen",
                                           "DKZ - Start Screen", "SHOWTOPMINIBANNER"}));
}

TEST(Shell, EachEndScreenAndItsButtonsTellTheHubInOrder) {
    Visit visit(3);
    visit.startLevel(2);
    // Drops what starting the level has sent, so that the next list begins with the end of the
    // level.
    visit.forgetEvents();
    ASSERT_TRUE(visit.player.finishLevel());
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"SHOWTOPBANNER", "End Screen", "DKZ - Win Level 2", "DKZ - End Screen",
                     "SHOWYOYO", "CHECKINTERSTITIAL", "CHECKINTERSTITIAL"}));
    EXPECT_EQ(visit.textOf("verdict_txt"), "You win!");

    visit.tap("btn_nextLevel");
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"DKZ - Start Level 3", "DKZ - Start Level 3", "Start Screen",
                     "DKZ - Start Screen", "SHOWTOPMINIBANNER", "HIDEYOYO"}));
    visit.loseLevel();
    EXPECT_TRUE(visit.sees("e_txt"));
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"SHOWTOPBANNER", "End Screen", "DKZ - Lose Level 3", "DKZ - End Screen",
                     "SHOWYOYO", "CHECKINTERSTITIAL", "CHECKINTERSTITIAL"}));

    visit.tap("btn_tryAgain");
    EXPECT_EQ(visit.takeRequests().front(), "DKZ - Play Again|Properties|Level 3");
    // Without kisses the level is lost on its result and not by bumps. The requests then come in
    // another order: the loss is told before the end screen, and the first interstitial check
    // before SHOWYOYO.
    visit.player.kisses = false;
    ASSERT_TRUE(visit.player.playUntil("hunkMC"));
    EXPECT_EQ(visit.clip("hunkMC").currentFrame(), 3);
    EXPECT_EQ(visit.textOf("verdict_txt"), "You lose!");
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"SHOWTOPBANNER", "DKZ - Lose Level 3", "End Screen", "DKZ - End Screen",
                     "CHECKINTERSTITIAL", "SHOWYOYO", "CHECKINTERSTITIAL"}));

    for (const auto& [button, request] : {std::pair{"more_games", "SHOWMOREGAMES"},
                                          {"btn_RateUs", "RATEUS"},
                                          {"feed_btn", "ACHIEVEMENTS"}}) {
        visit.tap(button);
        EXPECT_EQ(visit.takeRequests(), Lines{request});
        visit.engine().alerts().answer(0); // The hub may say that it is offline.
    }
}

TEST(Shell, ThreeLossesWithoutAWinOpenTheNextLevel) {
    Visit visit(3);
    const auto lose = [&](int level, int times) {
        for (int i = 0; i < times; ++i) {
            visit.startLevel(level);
            visit.loseLevel();
        }
    };
    // The count of losses runs 2, then 0 after the win, stays 0 through the loss in level 2, and
    // is 2 again after two more in level 3. The next level is therefore still locked after four
    // losses there, and the fifth, the third in a row that counts, opens it.
    lose(3, 2);
    visit.startLevel(2);
    ASSERT_TRUE(visit.player.finishLevel()); // The count starts again.
    lose(2, 1);                              // Its next level is open, so this does not count.
    EXPECT_TRUE(visit.sees("btn_nextLevel"));
    lose(3, 2);
    EXPECT_TRUE(visit.sees("mc_nextLevel"));
    EXPECT_FALSE(visit.sees("btn_nextLevel"));

    lose(3, 1);
    EXPECT_FALSE(visit.sees("mc_nextLevel"));
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true]");

    visit.tap("btn_nextLevel");
    visit.loseLevel();
    EXPECT_TRUE(visit.saw("analytics DKZ - Lose Level 4|Tap|"));
    // Level 4 is the last, so its end screen offers neither the open nor the locked button.
    EXPECT_FALSE(visit.sees("mc_nextLevel") || visit.sees("btn_nextLevel"));
}

TEST(Shell, BackOverAHubAlertAsksWhetherToQuit) {
    const std::string question = "alert |Are you sure you want to quit?";
    Visit visit;
    const auto pressBack = [&](int times) {
        for (int i = 0; i < times; ++i) {
            visit.key(Key::Back);
        }
    };
    // Both questions keep the hub's order of their buttons.
    const auto expectNoThenYes = [&] {
        EXPECT_EQ(visit.textOf("alertButton1"), "No");
        EXPECT_EQ(visit.textOf("alertButton2"), "Yes");
    };
    // Further presses while the question is up must not stack a second one on it.
    pressBack(3);
    EXPECT_EQ(visit.count(question), 1);
    expectNoThenYes();
    visit.answer(1);
    EXPECT_FALSE(visit.engine().isQuitting());

    // The hub's question is back. On leaving, the key's listener goes with the module.
    expectNoThenYes();
    visit.answer(2);
    visit.openChapter(Visit::gridPosition);
    pressBack(2);
    // The count includes the first question, so two presses after coming back have added just one.
    EXPECT_EQ(visit.count(question), 2);
    visit.answer(2);
    EXPECT_TRUE(visit.engine().isQuitting());
}

} // namespace
} // namespace tv::dorkbolt
