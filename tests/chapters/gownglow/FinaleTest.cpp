/*
 * Plays the dress-up of level 7 from stores with no, one or three stars a board, and checks locks,
 * picks, messages and the end of the chapter. Each of the six tabs offers three prizes, and a
 * picked prize shows on the matching layer of her outfit. The tests read this from frames: a tab
 * at 2 is open, a prize at 2 is locked, and a layer is empty at 1 or else stands at the slot plus
 * 1. openFinale() has to come first, since it taps away the story and the introduction.
 */
#include "tests/chapters/gownglow/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

std::string tab(int number) {
    return "_mainPannel" + std::to_string(number);
}

std::string prize(int tabNumber, int slot) {
    return tab(tabNumber) + ".pannel._asset" + std::to_string(slot);
}

// Opens the tab and picks the prize of that slot.
void pick(Visit& visit, int tabNumber, int slot) {
    // Opens the tab first and gives it 300 ms, as the prize lies on that tab's panel.
    visit.tap(tab(tabNumber) + "._btnClick");
    visit.wait(300);
    visit.tap(prize(tabNumber, slot));
    visit.wait(200);
}

// Counts the tabs at frame 2, so that a result of 1 shows both that a tab opened and that the one
// before it closed.
int openTabs(Visit& visit) {
    int open = 0;
    for (int number = 1; number <= 6; ++number) {
        open += visit.clip(tab(number)).currentFrame() == 2 ? 1 : 0;
    }
    return open;
}

TEST(Finale, WithNothingWonEveryPrizeIsLockedAndDoneNamesTheDateFirst) {
    Visit visit(std::array{0, 0, 0, 0, 0, 0});
    visit.openFinale();
    EXPECT_EQ(visit.clip(tab(1)).currentFrame(), 2);
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        visit.tap(tab(number) + "._btnClick");
        visit.wait(300);
        EXPECT_EQ(openTabs(visit), 1);
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_EQ(visit.clip(prize(number, slot)).currentFrame(), 2);
        }
        visit.tap(prize(number, 1));
        visit.wait(200);
    }
    // The locked prizes took the taps and dressed her in nothing.
    EXPECT_EQ(visit.clip("_dresses").currentFrame(), 1);
    EXPECT_FALSE(visit.sees("_boys.pose"));

    visit.tap("btn_done");
    visit.wait(300);
    EXPECT_TRUE(visit.sees("_msgNotSel"));
    EXPECT_EQ(visit.textOf("_notText"), "Choose your date first!");
    // A tab's tap sends the message away.
    visit.tap(tab(3) + "._btnClick");
    visit.wait(100);
    EXPECT_FALSE(visit.sees("_msgNotSel"));
    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "level7");
}

TEST(Finale, ALaterPickReplacesTheItemAndDoneNamesTheFirstKindStillMissing) {
    Visit visit(std::array{3, 3, 3, 3, 3, 3});
    visit.openFinale();
    pick(visit, 1, 2);
    EXPECT_EQ(visit.clip("_boys").currentFrame(), 3);
    pick(visit, 1, 3);
    EXPECT_EQ(visit.clip("_boys").currentFrame(), 4);
    pick(visit, 2, 1);
    EXPECT_EQ(visit.clip("_dresses").currentFrame(), 2);

    visit.tap("btn_done");
    visit.wait(300);
    // Date and gown are chosen by now, so the bag of tab 3 is the first kind missing.
    EXPECT_EQ(visit.textOf("_notText"), "You still need a bag!");
    // The message has gone by itself a little later, and a second Done brings it back.
    visit.wait(3000);
    EXPECT_FALSE(visit.sees("_msgNotSel"));
    pick(visit, 3, 2);
    visit.tap("btn_done");
    visit.wait(300);
    EXPECT_EQ(visit.textOf("_notText"), "You still need shoes!");

    // Tab 3 is still open from the last pick, so the first tap checks that tapping an open tab
    // leaves it open; the other two go away and come back.
    for (const int number : {3, 5, 3}) {
        visit.tap(tab(number) + "._btnClick");
        visit.wait(200);
        EXPECT_EQ(visit.clip(tab(number)).currentFrame(), 2);
        EXPECT_EQ(openTabs(visit), 1);
    }
    // A new gown keeps what she wears with it.
    EXPECT_EQ(visit.clip("_bags").currentFrame(), 3);
    pick(visit, 2, 3);
    EXPECT_EQ(visit.clip("_dresses").currentFrame(), 4);
    EXPECT_EQ(visit.clip("_bags").currentFrame(), 3);
}

TEST(Finale, OneStarOnEveryBoardIsEnoughToDressHerAndCompleteTheChapter) {
    Visit visit(std::array{1, 1, 1, 1, 1, 1});
    visit.openFinale();
    const std::array<const char*, 6> layers{"_boys",  "_dresses", "_bags",
                                            "_shoes", "_jewel",   "_accessories"};
    for (int number = 1; number <= 6; ++number) {
        EXPECT_FALSE(visit.sees(tab(number) + "._picked"));
        pick(visit, number, 1);
        EXPECT_TRUE(visit.sees(tab(number) + "._picked"));
        // One star opens slot 1 alone, so slot 2 still shows its lock.
        EXPECT_EQ(visit.clip(prize(number, 2)).currentFrame(), 2);
        EXPECT_EQ(visit.clip(layers.at(number - 1)).currentFrame(), 2) << layers.at(number - 1);
    }
    // Drops what was recorded on the way here, so that the counts below belong to Done and what
    // follows it.
    visit.forgetEvents();
    visit.tap("btn_done");
    visit.wait(500);
    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "gameComplete");
    EXPECT_EQ(visit.count("analytics GWZ - Finish Level 7|Tap|"), 2);
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_EQ(visit.take("achievement"), Lines{"ACH_30"});
    // The end of the evening shows her as she was dressed.
    EXPECT_EQ(visit.clip("final_screen._boys").currentFrame(), 2);
    EXPECT_EQ(visit.clip("_dresses").currentFrame(), 2);
    EXPECT_EQ(visit.textOf("btnTap.txt"), "Tap to continue");

    visit.tap("final_screen");
    visit.wait(600);
    EXPECT_TRUE(visit.sees("level_7"));
    EXPECT_EQ(visit.count("stage SHOWBOTBANNER"), 2);
}

} // namespace
} // namespace tv::gownglow
