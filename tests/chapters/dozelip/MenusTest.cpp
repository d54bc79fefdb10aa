/*
 * Walks from the title through the level grid to the start of a level and checks texts, tiles and
 * reports. Each call of reports also empties the log, so every list holds only what the step
 * before it caused.
 */
#include "Visit.hpp"

namespace tv::dozelip {
namespace {

TEST(Menus, TheWayIntoALevelIsReportedInOrder) {
    SavedGame saved;
    Visit visit(saved);
    EXPECT_TRUE(visit.saw("sound introLoop_DZL"));
    // The title's own events must go, or they would lead the first list.
    visit.forgetEvents();

    visit.tap("playBtn");
    EXPECT_EQ(visit.reports(), (Lines{"DZL - Start Game", "SHOWBOTBANNER", "HIDEYOYO"}));
    EXPECT_EQ(visit.textOf("star_txt"), "0/18");

    visit.tap("level_1");
    visit.wait(700);
    EXPECT_EQ(visit.reports(), Lines{"SHOWBOTBANNER"});
    EXPECT_EQ(visit.textOf("messageboxMc.txt3"), "Beware! Daddy has a shotgun!");
    EXPECT_EQ(visit.textOf("start_btn"), "Start Kissing!");

    visit.tap("start_btn");
    EXPECT_EQ(visit.reports(), (Lines{"DZL - Start Level 1", "SHOWBOTBANNER", "DZL - Start Screen",
                                      "SHOWBOTMINIBANNER", "Start Screen"}));
}

TEST(Menus, ALockedTileKeepsItsLookAndTakesNoTap) {
    SavedGame saved(2);
    Visit visit(saved);
    visit.tap("playBtn");
    visit.tap("level_3");
    // Pointing at an open tile lights its glow, which gives the dark locked tile something to be
    // compared with.
    visit.move("level_2");
    EXPECT_EQ(visit.clip("level_3").currentFrame(), 2);
    EXPECT_EQ(visit.labelOf("level_3.card"), "locked");
    EXPECT_FALSE(visit.sees("level_3.glow"));
    EXPECT_TRUE(visit.sees("level_2.glow"));
    EXPECT_TRUE(visit.sees("customLevelSelect"));
}

} // namespace
} // namespace tv::dozelip
