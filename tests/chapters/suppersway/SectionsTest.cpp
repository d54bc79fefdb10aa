/*
 * Walks through dressing, table, kitchen and end screens tap by tap, checking the frames of
 * pop-ups, tabs and items and how often each event was logged. The helpers build on one another:
 * toKitchen() goes through toTable(), and that through toMakeUp(), which starts at the profile of
 * suitor 1. They do not answer the tutorial, so their tests open the Visit with two suitors, which
 * marks it done; the tutorial tests use a fresh Visit.
 */
#include "runtime/timeline/MovieClip.hpp"
#include "tests/chapters/suppersway/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::suppersway {
namespace {

// The section on show, which holds what may be hidden or out of view.
MovieClip& section(Visit& visit) {
    return visit.clip("addSection_mc");
}

// The frame can be read while the pop-up is hidden or off the stage, so it does not prove that the
// player sees it; popupSeen() tells that.
int popupFrame(Visit& visit) {
    return section(visit).clip("popupMc").currentFrame();
}

// The pop-up's frame once a tap on this button has had its effect.
int popupAfter(Visit& visit, const std::string& button) {
    visit.tap(button);
    visit.wait(400);
    return popupFrame(visit);
}

// Shown, and in view.
bool popupSeen(Visit& visit) {
    // A dismissed pop-up may be parked left of the stage instead of being hidden, so its flag
    // alone is not enough.
    const MovieClip& popup = section(visit).clip("popupMc");
    return popup.visible && popup.x > 0;
}

// The dressing of suitor 1, on to its make-up screen, without the tutorial.
void toMakeUp(Visit& visit, int style = 1) {
    visit.openProfile(1);
    visit.tap("inviteMc");
    visit.wait(300);
    // The list wraps round after the sixth style, so any style of 1 to 6 is reached; another
    // number would never end the loop.
    while (visit.clip("ListDressMc").currentFrame() != style) {
        visit.tap("arrowRightMc");
    }
    // The button to the make-up appears only once an outfit has been put on.
    visit.tap("ListDressMc");
    visit.tap("MakeUpBtn");
    visit.wait(300);
}

TEST(Dressing, TheTutorialLeadsFromTheIntroThroughTheHintAndTheArrowsToTheOutfit) {
    Visit visit;
    visit.openProfile(1);
    visit.tap("inviteMc");
    visit.wait(300);
    EXPECT_EQ(popupFrame(visit), 1);
    // Suitor 1 first sees the second style.
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 2);
    // A tap on the intro does not close it but turns it to the next instruction, the one that
    // sends the player to the hint.
    visit.tap("popupMc.panel");
    EXPECT_EQ(popupFrame(visit), 13);
    visit.tap("frameMc");
    visit.wait(500);
    EXPECT_FALSE(popupSeen(visit));
    // Closing the hint is what brings up the instruction about the arrows.
    visit.tap("closeBtn");
    EXPECT_EQ(popupFrame(visit), 2);
    // The first arrow shows his own style and does not step.
    visit.tap("arrowRightMc");
    EXPECT_EQ(popupFrame(visit), 3);
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 1);
    visit.tap("arrowRightMc");
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 2);
    visit.tap("ListDressMc");
    EXPECT_FALSE(popupSeen(visit));
    // MainChar runs one frame ahead of the list: style 2 is worn at frame 3.
    EXPECT_EQ(visit.clip("MainChar").currentFrame(), 3);
    EXPECT_EQ(popupAfter(visit, "MakeUpBtn"), 10);
    visit.tap("popupMc.panel");
    EXPECT_EQ(popupFrame(visit), 12);
    visit.tap("HintBtn");
    EXPECT_FALSE(popupSeen(visit));
    visit.wait(400);
    visit.tap("hintShow.close_btn");
    // An earring points at the lips, and a new shape leaves that cue alone.
    visit.tap("Ring1");
    EXPECT_EQ(visit.clip("MakeUpMc.tab2").currentFrame(), 3);
    visit.tap("ear2");
    EXPECT_EQ(visit.clip("MakeUpMc.tab2").currentFrame(), 3);
    visit.tap("MakeUpMc.tab2");
    // Opening the tab ends its cue: a tab stands at frame 3 while it is pointed at and at frame 2
    // once opened.
    EXPECT_EQ(visit.clip("MakeUpMc.tab2").currentFrame(), 2);
}

TEST(Dressing, BrowsingWrapsRoundAndDoneNamesWhatIsMissing) {
    Visit visit(2);
    visit.openProfile(1);
    visit.tap("inviteMc");
    visit.wait(300);
    EXPECT_FALSE(popupSeen(visit));
    visit.tap("arrowLeftMc");
    // With the tutorial done, browsing starts at style 1, so one step left goes round to the last.
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 6);
    visit.tap("arrowRightMc");
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 1);
    EXPECT_FALSE(visit.sees("MakeUpBtn"));
    visit.tap("ListDressMc");
    visit.tap("MakeUpBtn");
    visit.wait(300);
    EXPECT_EQ(popupAfter(visit, "Done_Btn"), 21);
    EXPECT_EQ(visit.clip("MakeUpMc").currentFrame(), 1);
    visit.tap("popupMc.panel");
    EXPECT_FALSE(popupSeen(visit));
    visit.tap("MakeUpMc.tab2");
    visit.tap("lips1");
    EXPECT_EQ(popupAfter(visit, "Done_Btn"), 19);
    // With only the lips picked, earrings and eyes are missing, and the check opens tab 3. The
    // panel's frame is the number of its open tab.
    EXPECT_EQ(visit.clip("MakeUpMc").currentFrame(), 3);
}

TEST(Dressing, BackToTheOutfitAsksForTheWholeMakeUpAgainAndArmsNothingTwice) {
    Visit visit(2);
    toMakeUp(visit);
    visit.tap("Ring1");
    visit.tap("MakeUpMc.tab2");
    visit.tap("lips1");
    visit.tap("MakeUpMc.tab3");
    visit.tap("Maskara1");
    // All three kinds are picked by now, so the make-up would pass its check if it were not left.
    visit.tap("DressUp");
    visit.wait(200);
    // One step for one tap, after the arrows were armed again.
    visit.tap("arrowRightMc");
    EXPECT_EQ(visit.clip("ListDressMc").currentFrame(), 2);
    visit.tap("ListDressMc");
    visit.tap("MakeUpBtn");
    visit.wait(300);
    // The warning for an empty set shows that none of the three earlier picks was kept.
    EXPECT_EQ(popupAfter(visit, "Done_Btn"), 21);
    EXPECT_EQ(visit.count("usage Chapter 2 - Boy 1 Select Dress - Complete"), 2);
    EXPECT_EQ(visit.count("usage Chapter 2 - Boy 1 Select Dress - Start"), 2);
    visit.tap("popupMc.panel");
    visit.tap("Ring1");
    // The dress events are logged once for each pass, but the start of the make-up only once over
    // both.
    EXPECT_EQ(visit.count("usage Chapter 2 -  Boy 1 Makeup - Start"), 1);
}

// From a new invitation of suitor 1 to his table, everything picked wrongly but quickly.
void toTable(Visit& visit) {
    toMakeUp(visit);
    // Done_Btn refuses an incomplete make-up, so one item from each of the three tabs is needed,
    // whatever it scores.
    visit.tap("Ring1");
    visit.tap("MakeUpMc.tab2");
    visit.tap("lips1");
    visit.tap("MakeUpMc.tab3");
    visit.tap("Maskara1");
    visit.tap("Done_Btn");
    visit.wait(300);
}

TEST(Table, TheKitchenButtonNamesWhatIsMissingAndOpensTheFirstTabToFill) {
    Visit visit(2);
    toTable(visit);
    EXPECT_EQ(popupAfter(visit, "Kitchen_Btn"), 21);
    visit.tap("popupMc.panel");
    visit.tap("Cloth1");
    // With only the cloth laid, the check opens the second tab by itself, and the plate below can
    // be tapped without touching a tab.
    EXPECT_EQ(popupAfter(visit, "Kitchen_Btn"), 33);
    EXPECT_EQ(visit.clip("TablePanelMc").currentFrame(), 2);
    visit.tap("popupMc.panel");
    visit.tap("Plate1");
    visit.tap("TablePanelMc.tab4");
    visit.tap("Flower1");
    // Tab 4 was filled ahead of tab 3, so the candle alone is missing and the check goes back for
    // it.
    EXPECT_EQ(popupAfter(visit, "Kitchen_Btn"), 25);
    EXPECT_EQ(visit.clip("TablePanelMc").currentFrame(), 3);
    // A tab opened by its button shows the earlier pick again; one opened by the check does not.
    visit.tap("popupMc.panel");
    visit.tap("TablePanelMc.tab2");
    EXPECT_EQ(visit.clip("Plate1").currentFrame(), 2);
    // Picks on several tabs and three refusals still count as one start.
    EXPECT_EQ(visit.count("usage Chapter 2 -  Boy 1 Design Interior - Start"), 1);
}

TEST(Table, TheArrowsScrollAStripWhileHeldAndNoFurtherThanItsEnds) {
    Visit visit(2);
    toTable(visit);
    visit.tap("TablePanelMc.tab4");
    MovieClip& strip = visit.clip("FlowerContainer");
    const double home = strip.x;
    // Three seconds are meant to outlast the strip, so that its end stops it and not the release.
    visit.hold("rightArrow_Btn", 3000);
    const double far = strip.x;
    EXPECT_LT(far, home);
    // The last flower stands wholly in the window.
    const Rect window = visit.object("TableFlower.window").stageBounds();
    // One unit of slack allows for an end position that does not fall exactly on the window's
    // edge.
    EXPECT_LE(strip.child("Flower6").stageBounds().right(), window.right() + 1);
    visit.wait(500);
    // The strip must not drift on after the arrow is let go.
    EXPECT_EQ(strip.x, far);
    visit.hold("leftArrow_Btn", 3000);
    // Exact equality holds only if the strip stops at its starting place itself, not a fraction of
    // a step beside it.
    EXPECT_EQ(strip.x, home);
}

// On to the kitchen of suitor 1.
void toKitchen(Visit& visit) {
    toTable(visit);
    // The table opens on the cloths, so only the other three need their tab first; the last digit
    // of the tab then picks the item.
    visit.tap("Cloth1");
    for (const char* tab : {"TablePanelMc.tab2", "TablePanelMc.tab3", "TablePanelMc.tab4"}) {
        visit.tap(tab);
        visit.tap(std::string(tab).ends_with("2")   ? "Plate1"
                  : std::string(tab).ends_with("3") ? "Candle1"
                                                    : "Flower1");
    }
    visit.tap("Kitchen_Btn");
    visit.wait(300);
}

TEST(Kitchen, TheDateButtonNamesMissingCoursesAndTheStripMovesSixSteps) {
    Visit visit(2);
    toKitchen(visit);
    EXPECT_EQ(popupAfter(visit, "Date_Btn"), 52);
    EXPECT_EQ(visit.clip("KitchenPanelMc").currentFrame(), 1);
    visit.tap("popupMc.panel");
    MovieClip& strip = visit.clip("EntreeContainer");
    const double home = strip.x;
    visit.hold("rightArrow_Btn", 2000);
    // Six steps make 90, which is 15 a step, however long the arrow is held.
    EXPECT_EQ(strip.x, home - 90);
    visit.hold("leftArrow_Btn", 2000);
    EXPECT_EQ(strip.x, home);
    for (int tab = 1; tab <= 3; ++tab) {
        visit.tap("KitchenPanelMc.tab" + std::to_string(tab));
        visit.tap(std::string(tab == 1 ? "Entree" : tab == 2 ? "Main" : "Drink") + "1");
    }
    visit.tap("KitchenPanelMc.tab1");
    // Frame 2 marks a picked dish, so the starter is still picked after two other tabs were
    // opened.
    EXPECT_EQ(visit.clip("Entree1").currentFrame(), 2);
    // Only the dessert is missing, which leads to warning 41 and the fourth tab.
    EXPECT_EQ(popupAfter(visit, "Date_Btn"), 41);
    EXPECT_EQ(visit.clip("KitchenPanelMc").currentFrame(), 4);
    EXPECT_EQ(visit.count("usage Chapter 2 -  Boy 1 Select Food - Start"), 1);
}

TEST(Kitchen, BackToTheTableDrawsAFreshTableAndAFreshKitchenFollows) {
    Visit visit(2);
    toKitchen(visit);
    visit.tap("Entree2");
    visit.tap("Dine_Btn");
    visit.wait(300);
    EXPECT_TRUE(visit.sees("Kitchen_Btn"));
    // The plate set on the first visit must be gone from the table.
    EXPECT_FALSE(visit.sees("Plate1_Mc"));
    // The table was armed once more by the kitchen, and its hint still answers once.
    visit.tap("HintBtn");
    EXPECT_EQ(visit.count("usage Chapter 2 -  Boy 1 Design Interior - Tap on Hint"), 1);
    visit.tap("hintShow");
    visit.tap("Cloth2");
    for (const char* item : {"Plate2", "Candle2", "Flower2"}) {
        // The first letter of the item gives its tab: P is 2, C is 3 and the flower takes 4. The
        // cloth needs none, as the fresh table opens on it.
        visit.tap("TablePanelMc.tab" + std::to_string(item[0] == 'P' ? 2 : item[0] == 'C' ? 3 : 4));
        visit.tap(item);
    }
    visit.tap("Kitchen_Btn");
    visit.wait(300);
    EXPECT_EQ(section(visit).child("content3").alpha, 0);
    visit.tap("Entree2");
    // A starter was picked in each of the two kitchens, and each logs its own start, unlike the
    // make-up after a return to the outfit.
    EXPECT_EQ(visit.count("usage Chapter 2 -  Boy 1 Select Food - Start"), 2);
}

TEST(Table, TheTutorialWaitsForATapThenPointsAtEachNextTab) {
    Visit visit;
    visit.openProfile(1);
    visit.tap("inviteMc");
    // The player answers the dressing's pop-ups itself and stops at the table, whose intro is left
    // for the test.
    visit.player.dress();
    visit.wait(400);
    EXPECT_EQ(popupFrame(visit), 5);
    // The panel stays away until the intro is tapped, so nothing can be picked before that.
    EXPECT_FALSE(section(visit).child("TablePanelMc").visible);
    visit.tap("popupMc.panel");
    EXPECT_FALSE(popupSeen(visit));
    visit.tap("Cloth1");
    EXPECT_EQ(visit.clip("TablePanelMc.tab2").currentFrame(), 3);
    EXPECT_EQ(popupAfter(visit, "TablePanelMc.tab2"), 54);
    EXPECT_TRUE(popupSeen(visit));
    // The arrow hint lets the plates under it take their taps.
    visit.tap("Plate1");
    EXPECT_FALSE(popupSeen(visit));
    // The cue moves on with each pick: the cloth pointed at tab 2, the plate now points at tab 3.
    EXPECT_EQ(visit.clip("TablePanelMc.tab3").currentFrame(), 3);
}

TEST(Kitchen, TheTutorialOpensOnItsIntroAndLeavesWithTheDessert) {
    Visit visit;
    visit.openProfile(1);
    visit.tap("inviteMc");
    visit.player.dress();
    visit.player.setTable();
    visit.wait(400);
    EXPECT_EQ(popupFrame(visit), 7);
    EXPECT_FALSE(section(visit).child("KitchenPanelMc").visible);
    visit.tap("popupMc.panel");
    // Unlike the table's intro, this one gives way to a second instruction, which stays until a
    // dish is picked.
    EXPECT_EQ(popupFrame(visit), 8);
    visit.tap("Entree1");
    EXPECT_FALSE(popupSeen(visit));
    EXPECT_EQ(visit.clip("KitchenPanelMc.tab2").currentFrame(), 3);
    // Main dish and drink are skipped on purpose; the dessert alone is enough to send the pop-up
    // away.
    visit.tap("KitchenPanelMc.tab4");
    visit.tap("Dessert1");
    EXPECT_TRUE(section(visit).child("popupMc").x < 0);
}

TEST(EndScreens, DateAgainFromALossOpensTheSameSuitorAndKeepsTheTutorial) {
    Visit visit;
    visit.openProfile(1);
    // The same choices as in the playthrough's lost date, which end just below the winning sum.
    visit.player.styleInstead = 3;
    visit.player.dressing = visit.player.table = Player::Play::Wrong;
    visit.player.dessertInstead = 1;
    ASSERT_FALSE(visit.player.playDate());
    EXPECT_EQ(visit.storedSkip(), "true");
    visit.tap("dateAgainBtn");
    visit.wait(400);
    EXPECT_EQ(visit.count("analytics SPW - Replay (1)|Tap|"), 1);
    EXPECT_EQ(visit.count("usage Chapter 2 View Date Boy 1"), 2);
    visit.tap("inviteMc");
    visit.wait(300);
    // The store already says that the tutorial is done, yet a replay within the same visit starts
    // with its intro again.
    EXPECT_EQ(popupFrame(visit), 1);
}

TEST(EndScreens, TheShareSlideRestsUntilPlayedAndThenShowsTheRateAndMoreGamesButtons) {
    Visit visit;
    visit.openProfile(1);
    visit.player.playDate();
    // The slide is reached through the parent of a button on the end screen, since both hang from
    // the same clip.
    MovieClip& slide =
        visit.object("rateUsBtn").parent()->child<MovieClip>("shareHolder.shareSlide");
    visit.wait(2000);
    EXPECT_EQ(slide.currentFrame(), 1);
    for (const char* button : {"rateUsBtn", "MoreGamesBtn"}) {
        // Hidden by hand, so that only the slide can bring the buttons back.
        visit.object(button).visible = false;
    }
    slide.play();
    visit.wait(4000);
    // The first play rests at frame 70, with the buttons still hidden; a second one is needed to
    // go past it and show them.
    EXPECT_EQ(slide.currentFrame(), 70);
    EXPECT_FALSE(visit.sees("rateUsBtn"));
    slide.play();
    visit.wait(1000);
    EXPECT_TRUE(visit.sees("rateUsBtn"));
    EXPECT_TRUE(visit.sees("MoreGamesBtn"));
}

} // namespace
} // namespace tv::suppersway
