/*
 * Goes through the chapter's screens by touch and checks the rules, the pop-up after a catch, the
 * clock, the lives and the couple's walk. Most tests time their presses by hand against the
 * watchers' fixed rounds, so the waits depend on one another and on the speed of the walk. Where
 * catches are wanted in a row, the reckless player supplies them. Expected texts are mostly read
 * from the chapter's cells by number.
 */
#include "tests/chapters/tiptoad/Visit.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

namespace tv::tiptoad {
namespace {

// Before the first room's first look, with the couple still at the start.
constexpr double beforeFirstLookMs = 4000;
const Point rightHalf{820, 400};
const Point leftHalf{200, 400};

std::string livesOf(Visit& visit) {
    return std::string(visit.clip("hud").currentLabel());
}

// Holds forward until the first look catches the couple.
void walkIntoTheFirstLook(Visit& visit) {
    visit.press(rightHalf);
    // Long enough to be still walking when the first look falls on them, which comes after the
    // 4000 ms above.
    visit.wait(5400);
    visit.release(rightHalf);
}

TEST(Screens, TheFirstRoomPassesThroughFourPagesOfRules) {
    Visit visit;
    visit.tapSettled("playBtn");
    visit.wait(700);
    visit.tap(visit.object("btn_1").stageBounds().center()); // Locked: nothing happens.
    EXPECT_TRUE(visit.sees("sl_txt"));
    visit.tapSettled("btn_0");
    EXPECT_EQ(visit.textOf("txt_0"), visit.cell(8));
    EXPECT_EQ(visit.textOf("txt_1"), visit.cell(7));
    // The first page showed cells 8 and 7, and these are the other three. The skip button is
    // checked before each tap, so it must be on pages one to three, and the check after the loop
    // finds it gone from the fourth.
    for (const int cell : {9, 10, 11}) {
        EXPECT_TRUE(visit.sees("skipBtn"));
        visit.tapSettled("playBtn");
        EXPECT_EQ(visit.textOf("page.txt"), visit.cell(cell));
    }
    EXPECT_FALSE(visit.sees("skipBtn"));
    visit.tapSettled("playBtn");
    EXPECT_TRUE(visit.sees("couple"));
    EXPECT_EQ(visit.textOf("end_txt"), visit.cell(28));
    EXPECT_EQ(visit.textOf("time_txt"), "01:00");
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"analytics TPD - Start Game|Tap|", "stage SHOWBOTBANNER", "stage HIDEYOYO",
                     "analytics TPD - Start (1)|Source|Level Selection Screen", "stage HIDEYOYO",
                     "stage SHOWBOTBANNER", "stage HIDEYOYO", "stage SHOWBOTBANNER",
                     "analytics TPD - Start 1|Tap|"}));
}

TEST(Screens, SkipStartsTheRunAtOnceAndTheOtherRoomsHaveNoRules) {
    Visit visit(3);
    visit.tapSettled("playBtn");
    visit.tapSettled("btn_0");
    visit.tapSettled("skipBtn");
    EXPECT_TRUE(visit.sees("couple"));
    // Coming in again leads back to the title, from where another room can be chosen.
    visit.leaveChapter();
    visit.openChapter(Visit::gridPosition);
    visit.tapSettled("playBtn");
    visit.tapSettled("btn_2");
    EXPECT_TRUE(visit.sees("couple"));
    EXPECT_EQ(visit.textOf("end_txt"), visit.cell(30));
}

TEST(Screens, TheFirstCatchOfTheFirstRoomExplainsItselfOverTheRunThatGoesOn) {
    Visit visit;
    visit.startLevel(0);
    walkIntoTheFirstLook(visit);
    EXPECT_EQ(livesOf(visit), "l_2");
    EXPECT_FALSE(visit.sees("popup"));
    // The life goes at once, but the pop-up follows a little later.
    visit.wait(600);
    ASSERT_TRUE(visit.sees("popup"));
    EXPECT_EQ(visit.textOf("popup.txt"), visit.cell(32));
    // The cast throws if the pop-up is no Sprite. Its first child is the lowest one drawn.
    const auto& popup = dynamic_cast<const Sprite&>(visit.object("popup"));
    EXPECT_NE(dynamic_cast<const Bitmap*>(popup.children().front().get()), nullptr)
        << "a still picture beneath the pop-up";
    EXPECT_EQ(visit.textOf("playBtn"), visit.cell(6));
    const std::string shown = visit.textOf("time_txt");
    visit.wait(2000);
    EXPECT_NE(visit.textOf("time_txt"), shown);

    visit.forgetEvents();
    visit.tap("playBtn");
    // The pop-up's button starts the run afresh, with lives and clock full. The next catch then
    // brings no pop-up, as it has been explained already.
    EXPECT_EQ(livesOf(visit), "l_3");
    EXPECT_EQ(visit.textOf("time_txt"), "01:00");
    EXPECT_TRUE(visit.saw("analytics TPD - Start 1|Tap|"));
    walkIntoTheFirstLook(visit);
    EXPECT_EQ(livesOf(visit), "l_2");
    visit.wait(2000);
    EXPECT_FALSE(visit.sees("popup"));
}

TEST(Screens, TheClockEndsTheRunUnderThePopup) {
    Visit visit;
    visit.startLevel(0);
    walkIntoTheFirstLook(visit);
    visit.wait(1000);
    ASSERT_TRUE(visit.sees("popup"));
    visit.forgetEvents();
    // 5400 ms of walking and 1000 ms of waiting are gone, so this stops 500 ms before the minute
    // is up. The clock rounds up and still shows one second.
    visit.wait(60000 - 6400 - 500);
    EXPECT_TRUE(visit.sees("popup"));
    EXPECT_EQ(visit.textOf("time_txt"), "00:01");
    visit.wait(1000);
    EXPECT_TRUE(visit.sees("btn_tryAgain"));
    EXPECT_TRUE(visit.saw("analytics TPD - Lose 1|Tap|"));
}

TEST(Screens, ACatchSendsTheCoupleBackAndTheThirdEndsTheRunAtOnce) {
    Visit visit(3);
    visit.startLevel(1);
    visit.forgetEvents();
    visit.player.style = Player::Style::Reckless;
    int catches = 0;
    std::string lives = "l_3";
    // The condition serves as an observer called on each step. It never holds, so the play goes on
    // to the end screen.
    ASSERT_FALSE(visit.player.playUntil(1, [&] {
        if (livesOf(visit) != lives) {
            lives = livesOf(visit);
            ++catches;
            // Time moves on inside the condition, while the player's finger stays down; the couple
            // must be back at the start all the same.
            visit.wait(1050);
            const DisplayObject& couple = visit.object("couple");
            EXPECT_EQ(couple.position(), (Point{110, 430})) << "after catch " << catches;
        }
        return false;
    }));
    // The third catch brings the end screen, which playUntil looks for before it asks the
    // condition again, so only two are counted.
    EXPECT_EQ(catches, 2);
    EXPECT_TRUE(visit.sees("btn_tryAgain"));
    EXPECT_EQ(visit.takeRequests(),
              (Lines{"analytics TPD - Lose 2|Tap|", "stage CHECKINTERSTITIAL", "stage SHOWYOYO",
                     "stage RATEAPP", "stage SHOWBOTBANNER"}));
    EXPECT_EQ(visit.stored()["levelUnlocked"], Value::list({1, 1, 1}));
    visit.tapSettled("btn_tryAgain");
    EXPECT_EQ(visit.takeRequests(), (Lines{"analytics TPD - Replay 2|Tap|", "stage HIDEYOYO",
                                           "stage SHOWBOTBANNER", "analytics TPD - Start 2|Tap|"}));
}

TEST(Screens, WalkingBackFromTheStartOnlyMovesTheirFeet) {
    Visit visit(3);
    visit.startLevel(1);
    visit.press(leftHalf);
    visit.wait(1000);
    MovieClip& couple = visit.clip("couple");
    // There is no path behind the start, so the couple stay in place while they turn left and
    // their feet keep moving.
    EXPECT_EQ(couple.position(), (Point{110, 430}));
    EXPECT_EQ(couple.currentLabel(), "left");
    EXPECT_TRUE(visit.clip("couple.mc").isPlaying());
    visit.release(leftHalf);
    EXPECT_FALSE(visit.clip("couple.mc").isPlaying());

    // Forward and back again, on the same walk.
    visit.press(rightHalf);
    visit.wait(1000);
    visit.release(rightHalf);
    // couple refers to the living clip, so its place has to be copied before time moves on.
    const double walked = couple.x;
    EXPECT_GT(walked, 150);
    visit.press(leftHalf);
    visit.wait(500);
    visit.release(leftHalf);
    EXPECT_LT(couple.x, walked);
    EXPECT_EQ(couple.currentLabel(), "left");
    const double stood = couple.x;
    visit.wait(1000);
    EXPECT_EQ(couple.x, stood);
}

// The first librarian's shadow leaves the corner of its box bare, where the carpet runs.
TEST(Screens, AShadowCatchesByItsShapeAndNotByItsBox) {
    Visit visit(3);
    visit.startLevel(0);
    // 243 units at 53 a second take about 4585 ms. The later wait makes it 6000 ms since the
    // start, when the shadow is out.
    const double toTheCorner = (343.0 - 100) / 1060 * 20000;
    visit.press(rightHalf);
    visit.wait(toTheCorner);
    visit.release(rightHalf);
    ASSERT_LT(visit.object("couple").x, 352);
    visit.wait(beforeFirstLookMs + 2000 - toTheCorner);
    const DisplayObject& shadow = visit.object("hit_0");
    const Point feet = visit.object("couple").localToStage({});
    // Unless the feet are inside the box, the untouched lives below would prove nothing about the
    // shape.
    ASSERT_TRUE(shadow.stageBounds().contains(feet));
    EXPECT_EQ(livesOf(visit), "l_3");

    visit.press(rightHalf);
    // Another 400 ms is about 21 units, enough to carry them from the bare corner into the shadow
    // itself.
    visit.wait(400);
    EXPECT_EQ(livesOf(visit), "l_2");
}

} // namespace
} // namespace tv::tiptoad
