/*
 * Walks the chapter through its screens by taps and checks what the hub is told, what is on show
 * and what is stored. A test typically makes a Visit, starts a level, ends it with a Player or
 * wasteArrows(), and goes on from the end screen. Events pile up in the visit until they are
 * forgotten, so comparisons through news() cover just the steps since the call before.
 */
#include "runtime/audio/SoundCapture.hpp"
#include "runtime/storage/Value.hpp"
#include "tests/chapters/arrowbee/Player.hpp"
#include "tests/support/Files.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace tv::arrowbee {
namespace {

// What has happened since the last call, without the effects of the play.
Lines news(Visit& visit) {
    // A copy, so that dropping lines from it leaves the visit's own list alone until
    // forgetEvents().
    Lines lines = visit.events();
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("sound AWB_bow") || line.starts_with("sound AWB_arrow") ||
               line == "sound AWB_couple_struck";
    });
    visit.forgetEvents();
    return lines;
}

TEST(Screens, TellTheHubOfEachStepFromTheTitleToTheNextLevel) {
    Visit visit;
    EXPECT_EQ(news(visit).back(), "stage HIDEYOYO");
    visit.tap("play_btn");
    EXPECT_EQ(news(visit), (Lines{"analytics AWB - Start Game|Tap|", "sound AWB_LevelSelect_EndScr",
                                  "stage HIDEYOYO", "stage SHOWTOPBANNER"}));
    visit.tap("level_2");
    // Still possible after the tap on level_2, which therefore has not left the level selection.
    visit.tap("level_1");
    visit.tap("tutorial.cont_btn");
    EXPECT_EQ(news(visit), (Lines{"stage SHOWTOPBANNER", "stage SHOWTOPBANNER"}));
    visit.tap("tutorial2.cont_btn");

    ASSERT_TRUE(Player(visit, 1).playLevel());
    EXPECT_EQ(news(visit),
              (Lines{"analytics AWB - Start Screen|Tap|", "analytics AWB - Start Level1|Tap|",
                     "sound AWB_level_1", "sound AWB_couple_kiss", "stage HIDEMINIBANNER",
                     "stage SHOWTOPBANNER", "stage SHOWYOYO", "stage CHECKINTERSTITIAL",
                     "sound AWB_LevelSelect_EndScr", "analytics AWB - End Screen|Tap|",
                     "analytics AWB - Win Level1|NormalArrow|1",
                     "analytics AWB - Win Level1|DoubleArrow|0",
                     "analytics AWB - Win Level1|GhostArrow|0"}));
    EXPECT_FALSE(visit.sees("curLevel"));
    // Read back from the file on disk, so this checks what was really saved and not what the game
    // holds in memory.
    const Value store = Value::parseJson(test::contentsOf(visit.storePath())).value();
    EXPECT_TRUE(store["levelCompleted"][1].asBool());
    EXPECT_FALSE(store["levelCompleted"][2].asBool());
    EXPECT_EQ(store["bestScore"].size(), 15);
    EXPECT_EQ(store["stars"].size(), 15);

    visit.wait(500);
    visit.tap("btn_nextLevel");
    EXPECT_EQ(
        news(visit),
        (Lines{"stage SHOWTOPBANNER", "stage HIDEYOYO", "analytics AWB - Start Screen|Tap|",
               "analytics AWB - Start Level2|Tap|", "sound AWB_level_2", "stage SHOWTOPBANNER"}));
}

TEST(Screens, ALostLevelStaysUnderAnEndScreenThatItsSideButtonsLeaveOpen) {
    Visit visit(2);
    visit.startLevel(2);
    visit.wasteArrows();
    visit.wait(500);
    EXPECT_TRUE(visit.sees("curLevel"));
    EXPECT_EQ(visit.textOf("gameOver_txt"), "Out of arrows! Love will have to wait.");
    for (const auto& [button, event] : {std::pair{"rateus_btn", "stage RATEUS"},
                                        {"moregames_btn", "stage SHOWMOREGAMES"},
                                        {"ach_btn", "stage ACHIEVEMENTS"}}) {
        // Each button must leave the end screen up, or the next one in the list could not be
        // tapped.
        visit.tap(button);
        EXPECT_TRUE(visit.saw(event));
        visit.engine().alerts().answer(0); // Whatever the hub has to say offline.
    }
    visit.tap("btn_tryAgain");
    EXPECT_TRUE(visit.saw("analytics AWB - Play Again|Property| Level 2"));
    visit.awaitArcher();
    // The replay starts with a full box again, although wasteArrows() had emptied it.
    EXPECT_EQ(visit.textOf("count1"), "5");
}

// The camera is still on its way back when the lost level is replaced.
TEST(Screens, AQuickReplayWaitsForItsOwnOpeningPan) {
    Visit visit;
    visit.startLevel(1);
    visit.wasteArrows();
    visit.tap("btn_tryAgain");
    // The inventory must stay away for 5.9 seconds and then come within 0.3, which fits level 1's
    // opening pan of 6 seconds. If the old camera's return were taken for the end of the new pan,
    // it would show too early.
    EXPECT_FALSE(visit.waitFor([&] { return visit.sees("inventory"); }, 5900));
    visit.until("inventory", 300);
}

// However he aims, with the hub's buttons where this chapter's catalogue row puts them.
TEST(Screens, TheArcherStandsWhollyInViewAndClearOfTheHubsButtonsInEveryLevel) {
    Visit visit(7);
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        visit.startLevel(level);
        visit.awaitArcher();
        // The four corners of the stage and three points down its middle, which turn the archer to
        // his extremes as well as to ordinary aims.
        for (const Point aim :
             {Point{512, 0}, {512, 384}, {512, 767}, {0, 0}, {1023, 0}, {0, 767}, {1023, 767}}) {
            visit.move(aim);
            // A frame has to pass before the archer's bounds reflect the new aim.
            visit.step();
            // Body and bow are joined into one box, since either may reach farther out depending
            // on the aim.
            const Rect drawn = visit.object("archer.body.pose")
                                   .stageBounds()
                                   .united(visit.object("archer.bow").stageBounds());
            EXPECT_GE(drawn.left(), 10) << aim.x << "," << aim.y;
            EXPECT_LE(drawn.right(), stageWidth - 10) << aim.x << "," << aim.y;
            for (const char* button : {"btnHome", "volumeControl"}) {
                EXPECT_FALSE(drawn.intersects(visit.object(button).stageBounds()))
                    << button << " " << aim.x << "," << aim.y;
            }
        }
        // Ends this level, so that the next startLevel() sets out from an end screen.
        visit.wasteArrows();
    }
}

TEST(Screens, TheTutorialAndEachNewArrowAreShownOnceInAVisit) {
    Visit visit(7);
    // The second round expects the same cards again: what has been shown is remembered across
    // levels and replays, but not after the chapter is left and reopened.
    for (int round = 0; round < 2; ++round) {
        visit.tap("play_btn");
        visit.tap("level_1");
        const std::string howToAim = visit.textOf("i_txt");
        // Nothing is tapped meanwhile, so the tutorial has to move on to another text by itself.
        visit.wait(14000);
        EXPECT_NE(visit.textOf("i_txt"), howToAim);
        visit.tap("skip_btn");
        visit.wasteArrows();
        visit.tap("btn_tryAgain");
        EXPECT_FALSE(visit.sees("tutorial"));
        visit.wasteArrows();

        // The title is empty where no card may appear. Levels 6 and 3 introduce an arrow the first
        // time; on their second start, and in level 4, nothing is new any more.
        for (const auto& [level, title] :
             {std::pair{6, "Ghost arrow"}, {3, "Double arrow"}, {3, ""}, {6, ""}, {4, ""}}) {
            visit.startLevel(level);
            visit.awaitArcher();
            visit.wait(500);
            EXPECT_EQ(visit.sees("newArrowPopUp") ? visit.textOf("txt1") : "", title);
            // Covers both ways to close a card: choosing a box in level 6, shooting in the others.
            // Where there was no card, this is just the first move.
            level == 6 ? visit.tap("box3") : visit.shoot({60, 450});
            EXPECT_FALSE(visit.sees("newArrowPopUp"));
            visit.wasteArrows();
        }
        visit.leaveChapter();
        visit.openChapter(Visit::gridPosition);
        visit.until("play_btn");
    }
}

TEST(Screens, TheInventoryRefusesLockedBoxesAndMovesOnFromEmptyOnes) {
    Visit visit(4);
    visit.startLevel(4);
    // Writes the inventory as one string, a star before the marked box and a space before the
    // others: "*5 2 0" means 5, 2 and 0 arrows with box 1 marked. It waits for the archer first,
    // because the inventory is hidden during a shot.
    const auto state = [&] {
        visit.awaitArcher();
        std::string shown;
        for (const std::string box : {"1", "2", "3"}) {
            shown += (visit.sees("marker" + box) ? "*" : " ") + visit.textOf("count" + box);
        }
        return shown;
    };
    EXPECT_EQ(state(), "*5 2 0");
    visit.tap("box2");
    // Box 3 holds no arrows here, so the marker has to stay on box 2.
    visit.tap(visit.object("box3").stageBounds().center());
    EXPECT_EQ(state(), " 5*2 0");
    // The first two shots empty box 2, from 2 to 1 to 0, and the marker then moves to box 1. The
    // third shot is therefore taken from box 1, which drops from 5 to 4.
    for (const char* expected : {" 5*1 0", "*5 0 0", "*4 0 0"}) {
        visit.shoot({60, 450});
        EXPECT_FALSE(visit.sees("inventory"));
        EXPECT_EQ(state(), expected);
    }
    // The marked box is tinted. The emptied one is not, and its arrow is faded.
    EXPECT_EQ(visit.object("tint1").tintAmount, 1);
    EXPECT_EQ(visit.object("tint2").tintAmount, 0);
    EXPECT_EQ(visit.object("arrow2").alpha, 0.3);
}

TEST(Screens, TwoPausesHoldTheCameraAndOneResumeBringsBackPanAndMusic) {
    Visit visit(2);
    visit.startLevel(2);
    visit.wait(2500);
    const double pausedAt = visit.object("curLevel").x;
    visit.key(Key::Back);
    // A second pause on top of the one from the Back key. Coming to the foreground lifts only this
    // one, so the level must stand still until the question is answered too.
    visit.background();
    visit.wait(20000);
    visit.foreground();
    visit.answer(1);
    visit.step();
    // Level 2 pans for 7 seconds, so a camera that had run on during the 20 seconds would be far
    // from here.
    EXPECT_NEAR(visit.object("curLevel").x, pausedAt, 50);
    visit.awaitArcher();
    // Made only after the resume, so any sample above the threshold was played after it.
    SoundCapture capture;
    visit.wait(500);
    EXPECT_TRUE(std::ranges::any_of(capture.samples(), [](float at) { return at > 0.001; }));
}

TEST(Screens, TheResultLinesFitInEveryLanguage) {
    for (const char* language : {"en", "fr", "it", "es", "de", "pt", "in-ID"}) {
        Visit visit(2, {.language = language});
        // Two levels, each won and lost, give four result lines to fit in every language.
        for (const int level : {1, 2}) {
            for (const bool wins : {true, false}) {
                visit.startLevel(level);
                wins ? Player(visit, 1).playLevel() : visit.wasteArrows();
                const TextField& result = *firstTextIn(visit.object("gameOver_txt"));
                EXPECT_TRUE(!result.text().empty() && result.fits()) << result.text();
            }
        }
    }
}

} // namespace
} // namespace tv::arrowbee
