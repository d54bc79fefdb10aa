/*
 * Stops the level at chosen moments to check one scene at a time. A test lets the player play
 * until a condition holds, taps or waits by hand, and often lets the player go on to show that the
 * level can still be won. The log of taps serves as the record of which scenes were passed, and in
 * what order.
 */
#include "tests/chapters/hedgewink/Visit.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace tv::hedgewink {
namespace {

// Listed in the order of the scenes. The tests compare it with the whole log, so a tap that is
// missing, doubled or out of turn fails them.
constexpr std::array<std::string_view, 9> rightTaps{
    "Dog", "Hose", "Cat", "Mouse", "Garage", "Lawn Mower", "Man", "Gutter", "Newspaper"};

std::vector<std::string> tapsLogged(const Driver& driver) {
    std::vector<std::string> taps;
    for (const std::string& line : driver.events()) {
        if (line.starts_with("analytics HGW - Tap ")) {
            // Cuts the 20 characters of the prefix and the 5 of the closing "|Tap|": a line of 28
            // characters for the dog leaves the 3 of "Dog".
            taps.push_back(line.substr(20, line.size() - 25));
        }
    }
    return taps;
}

// A visit already past the instructions, with the level running, so a test can begin with
// playUntil() or with taps of its own.
struct Level : Visit {
    Level() {
        startLevel();
        player.begin();
    }
    void playUntil(const std::function<bool()>& stopWhen) {
        ASSERT_FALSE(player.play(stopWhen)) << "the level ended first";
    }
};

TEST(Scenes, TheFirstHoseTapTakesBothButtonsAndTheCatSceneStillComes) {
    Level level;
    // play() asks the condition before it acts, so it stops with the button ready and not yet
    // tapped by the player.
    level.playUntil([&] { return level.canTouch("showerBtn"); });
    // The player would choose showerBtn, so the other button has to be tapped by hand.
    level.tap("shower1Btn");
    EXPECT_FALSE(level.canTouch("showerBtn"));
    EXPECT_FALSE(level.canTouch("shower1Btn"));
    ASSERT_TRUE(level.player.play());
    EXPECT_EQ(tapsLogged(level), std::vector<std::string>(rightTaps.begin(), rightTaps.end()));
}

// The glow shows the first taps of the game; the raven's riddle needs no cue to show itself.
TEST(Scenes, TheTapGlowLeadsToTheDogAndTheHoseAndTheRavensRiddleComesWithTheRaven) {
    Level level;
    const auto glowOn = [&](std::string_view button) {
        const Point glow = level.clip("tab_glow").stageBounds().center();
        // Near means less than 90 between the centres on the stage. That is loose enough for one
        // glow to count for both hose buttons.
        return (glow - level.clip(button).stageBounds().center()).length() < 90;
    };
    level.playUntil([&] { return level.sees("first_pop"); });
    EXPECT_TRUE(level.sees("tab_glow"));
    EXPECT_TRUE(glowOn("dogBtn"));
    level.playUntil([&] { return level.canTouch("showerBtn"); });
    EXPECT_TRUE(level.sees("tab_glow"));
    EXPECT_TRUE(glowOn("showerBtn") && glowOn("shower1Btn"));
    level.tap("showerBtn");
    // Gives the game a few frames to take the glow away after the tap.
    level.wait(100);
    EXPECT_FALSE(level.sees("tab_glow"));
    level.playUntil([&] { return level.sees("third_pop"); });
    EXPECT_FALSE(level.canTouch("catBtn")) << "the riddle is up before the cat waits";
    ASSERT_TRUE(level.player.play());
}

TEST(Scenes, TheDadHintTappedAtOnceLeavesTheManToTapAndHidesTheKiss) {
    Level level;
    level.playUntil([&] { return level.canTouch("hintBtn"); });
    level.tap("hintBtn");
    level.wait(100);
    EXPECT_TRUE(level.sees("glowMc"));
    EXPECT_TRUE(level.canTouch("dadBtn"));
    EXPECT_EQ(level.clip("mcGirl").currentFrame(), 1) << "the couple stop kissing";
    EXPECT_FALSE(level.sees("hintBtn"));
    // The player goes on from the glow, which it answers with dadBtn.
    ASSERT_TRUE(level.player.play());
}

TEST(Scenes, WithoutATapTheManGlowsThreeSecondsIntoHisScene) {
    Level level;
    level.playUntil([&] { return level.sees("hintBtn"); });
    // The two waits bracket the three seconds: no glow at 2.8, a glow at 3.2. The looks before
    // them come 50 ms apart, so the margins also cover a late start.
    level.wait(2800);
    EXPECT_FALSE(level.sees("glowMc"));
    level.wait(400);
    EXPECT_TRUE(level.sees("glowMc"));
}

TEST(Scenes, ThePaperCannotBeTappedBeforeTheManhole) {
    Level level;
    level.playUntil([&] { return level.canTouch("manholeBtn"); });
    // Asked while the manhole is still waiting, and again after its tap, to show that the tap is
    // what frees the paper.
    EXPECT_FALSE(level.canTouch("newspaperBtn"));
    level.tap("manholeBtn");
    level.wait(100);
    EXPECT_TRUE(level.canTouch("newspaperBtn"));
}

TEST(Scenes, AfterTheNewspaperAPauseAndResumeLeaveTheCountdownStoppedAndTheWinStands) {
    Level level;
    // The logged tap marks the moment from which the countdown must stand still, so the time is
    // read right after it.
    level.playUntil([&] { return level.saw("analytics HGW - Tap Newspaper|Tap|"); });
    const std::string shown = level.textOf("timer.time_txt");
    level.background();
    level.wait(1500);
    level.foreground();
    // Three seconds are long enough for a countdown set going again by the resume to show another
    // number.
    level.wait(3000);
    EXPECT_EQ(level.textOf("timer.time_txt"), shown);
    ASSERT_TRUE(level.player.play());
}

TEST(Scenes, APauseHoldsTheCountdownAndTheIdlerLosesWhenItRunsOut) {
    Level level;
    level.player.style = Player::Style::Idles;
    // Lets the countdown get going first, so the pause is tried on a running clock.
    level.wait(2500);
    const std::string shown = level.textOf("timer.time_txt");
    level.background();
    level.wait(5000);
    level.foreground();
    EXPECT_EQ(level.textOf("timer.time_txt"), shown);
    // Split in two so that the level is first seen to reach zero, and then to end as a loss.
    level.playUntil([&] { return level.textOf("timer.time_txt") == "0"; });
    EXPECT_FALSE(level.player.play());
    EXPECT_TRUE(level.sees("gameOver.PlayagnBtn") || level.sees("PlayagnBtn"));
    EXPECT_FALSE(level.saw("stage CHAPTER_COMPLETED"));
    EXPECT_FALSE(level.saw("achievement ACH_0"));
    EXPECT_EQ(level.stored("levelCompleted"), "[true,false,false,false,false,false]");
}

// Whatever is tapped, and however often, the scenes come one at a time and in their order.
TEST(Scenes, TappingEverythingAllTheTimeKeepsTheScenesInOrder) {
    Level level;
    constexpr std::array<std::string_view, 13> everything{
        "dogBtn",  "showerBtn", "shower1Btn", "catBtn",   "ratBtn",       "alarmBtn", "moverBtn",
        "hintBtn", "dadBtn",    "manholeBtn", "hint1Btn", "newspaperBtn", "mcGirl"};
    // At 50 ms a round, 4000 rounds make 200 seconds of waiting, the same limit as the player's
    // own. The end screen normally stops the loop.
    for (int tick = 0; tick < 4000 && !level.sees("PlayagnBtn"); ++tick) {
        for (std::string_view name : everything) {
            // Asked just before each tap, since the tap before it may have changed what can be
            // touched.
            if (level.canTouch(name)) {
                level.tap(std::string(name));
            }
        }
        level.wait(50);
    }
    EXPECT_EQ(tapsLogged(level), std::vector<std::string>(rightTaps.begin(), rightTaps.end()));
    EXPECT_TRUE(level.saw("stage CHAPTER_COMPLETED"));
}

} // namespace
} // namespace tv::hedgewink
