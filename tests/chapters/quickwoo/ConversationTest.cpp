/*
 * Plays the second date of the list for gender 0 and times each bubble, to pin down how strikes
 * and time-outs decide it. The fixture leaves every test at the date's opening line with no events
 * recorded. From there a test moves on by standsFor, which waits for the present bubble to go, and
 * by the player's answers. A date alternates between a spoken line and a choice, so the number and
 * order of these calls must follow that rhythm exactly.
 */
#include "Quickwoo.hpp"
#include "runtime/audio/SoundCapture.hpp"

#include <algorithm>
#include <set>

namespace tv::test {
namespace {

// At the opening line of the second woman.
class Conversation : public ::testing::Test {
protected:
    void SetUp() override {
        game.tap("playBtn");
        game.startDate(1);
    }

    // Steps until the bubble shows something else, and tells how long that took.
    double standsFor() {
        // Tracks the text object itself rather than its words, so two bubbles in a row with equal
        // text still count as two. During a choice the first option stands for the whole bubble.
        const Weak<DisplayObject> line =
            driver.object(driver.sees("speech") ? "speech" : "option_0");
        const double start = now();
        // A bubble that has gone may be destroyed or merely taken off the stage; either ends the
        // wait.
        EXPECT_TRUE(driver.waitFor([&] { return !line || line->stage() == nullptr; }));
        return now() - start;
    }
    // Ends when the reply has gone, so the next thing on show is a new choice, the next question
    // or an end screen.
    void answerAndHearReply(bool well) {
        player.answer(well);
        standsFor();
    }
    std::string pose() { return std::string(driver.clip("char").currentLabel()); }
    void expectLoss(const std::string& reason) {
        // Reading the reports also forgets them, so a later check in the same test sees only what
        // came after the loss.
        EXPECT_EQ(game.reports(), (Lines{"analytics QKW - Female Lose (2)|Property|" + reason,
                                         "stage CHECKINTERSTITIAL", "stage SHOWYOYO",
                                         "stage RATEAPP", "stage SHOWTOPBANNER"}));
        EXPECT_EQ(pose(), "annoyed");
    }

    static constexpr double frame = 90; // Either end of a wait may fall between two ticks.

    Quickwoo game;
    Driver& driver = game.driver;
    Player& player = game.player;
};

TEST_F(Conversation, TheDatesLineTakesNoTapAndStandsFiveSecondsBeforeTheClockRuns) {
    EXPECT_FALSE(driver.sees("time_txt") || driver.sees("timer_txt"));
    EXPECT_EQ(pose(), "pleased");
    const Rect spoken = driver.object("bubble").stageBounds();
    // Taken before the tap, so a tap that cut the line short would make the span fall below five
    // seconds.
    const double start = now();
    driver.tap(driver.object("speech").stageBounds().center());
    standsFor();
    EXPECT_NEAR(now() - start, 5000, frame);

    EXPECT_EQ(player.choices().size(), 4U);
    EXPECT_EQ(pose(), "listening");
    EXPECT_NEAR(driver.object("bubble").stageBounds().x - spoken.x, 68, 1);
    EXPECT_EQ(driver.textOf("timer_txt"), "Time :");
    EXPECT_EQ(driver.textOf("time_txt"), "15");
    // After 14.1 of the 15 seconds, the display has counted down 14 times and shows 1.
    driver.wait(14100);
    EXPECT_EQ(driver.textOf("time_txt"), "1");

    // An answer in the last second stops the clock.
    player.answer(true);
    // The tap came 300 ms after the wait, with about 600 ms left. A clock still running would cut
    // this reply short or report a loss.
    EXPECT_NEAR(standsFor(), 5000, frame);
    EXPECT_EQ(game.reports(), Lines{});
}

TEST_F(Conversation, TheSecondStrikeOfAQuestionLosesOnceItsLineHasBeenRead) {
    standsFor();
    player.answer(false);
    EXPECT_EQ(pose(), "annoyed");
    // The first strike only costs its reply. The second choice then appears, and the strike made
    // there ends the date.
    standsFor();
    player.answer(false);
    EXPECT_NEAR(standsFor(), 5000, frame);
    expectLoss("Incorrect Reponse");

    game.tap("playAgain_btn");
    EXPECT_EQ(game.reports(),
              (Lines{"analytics QKW - Female Replay (2)|Tap|", "stage HIDEYOYO",
                     "stage SHOWTOPBANNER", "analytics QKW - Female Start (2)|Tap|"}));
}

TEST_F(Conversation, OneTimeOutIsForgivenInEachQuestion) {
    for (int question = 0; question < 2; ++question) {
        standsFor();
        const Lines offered = player.choices();
        // Nobody answers, so this is the full time of a first choice.
        EXPECT_NEAR(standsFor(), 15000, frame);
        EXPECT_EQ(driver.textOf("speech"), game.cell(65));
        EXPECT_FALSE(driver.sees("time_txt"));
        EXPECT_EQ(pose(), "listening");
        EXPECT_NEAR(standsFor(), 2500, frame);
        // The same lines come back, possibly in another order, now with 5 seconds in place of 15.
        EXPECT_TRUE(std::ranges::is_permutation(player.choices(), offered));
        EXPECT_EQ(driver.textOf("time_txt"), "5");
        // A good answer finishes the question. The second round then shows that the next one
        // starts with 15 seconds and a fresh pardon.
        answerAndHearReply(true);
    }
}

TEST_F(Conversation, TheBonusTimeRunningOutLoses) {
    // The three bubbles are the opening line, the choice left to run out, and the line that
    // forgives it. The five-second choice is up next.
    for (int bubble = 0; bubble < 3; ++bubble) {
        standsFor();
    }
    // The five seconds hold for the rest of the question, and outrank the strike.
    answerAndHearReply(false);
    // The choice after the strike also gets only 5 seconds. Its end is announced as bonus time,
    // not with the line that a time-out after a strike brings.
    EXPECT_NEAR(standsFor(), 5000, frame);
    EXPECT_EQ(driver.textOf("speech"), "Bonus Time up");
    EXPECT_NEAR(standsFor(), 2500, frame);
    expectLoss("Time out");
}

TEST_F(Conversation, ATimeOutAfterAStrikeLoses) {
    standsFor();
    answerAndHearReply(false);
    // A strike alone does not shorten the clock: the second choice has the full 15 seconds, but
    // running out of them is no longer forgiven.
    EXPECT_NEAR(standsFor(), 15000, frame);
    EXPECT_EQ(driver.textOf("speech"), game.cell(66));
    EXPECT_NEAR(standsFor(), 2500, frame);
    expectLoss("Time out");
}

TEST_F(Conversation, DoingNothingLosesAndEachAttemptShufflesAnew) {
    std::set<std::string> firstLines;
    for (int attempt = 0; attempt < 16; ++attempt) {
        player.awaitChoice();
        firstLines.insert(player.choices().front());
        // From the choice to the end screen takes 15 + 2.5 + 5 + 2.5 = 25 seconds; the last 100 ms
        // are slack.
        driver.wait(25100);
        game.tap("playAgain_btn");
    }
    // The events are never forgotten inside the loop, so the count covers all 16 attempts.
    EXPECT_EQ(driver.count("analytics QKW - Female Lose (2)|Property|Time out"), 16);
    // Each of the four lines must have been on top at least once in 16 shuffles.
    EXPECT_EQ(firstLines.size(), 4U);
}

TEST_F(Conversation, TappingAtRandomUsuallyLoses) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        player.playDate(Player::Style::Random);
        game.tap("playAgain_btn");
    }
    EXPECT_LE(driver.count("analytics QKW - Female Win (2)|Tap|"), 7);
}

TEST_F(Conversation, TheMusicOutlastsAChoice) {
    standsFor();
    player.answer(true);
    driver.wait(3000); // The effects have died away.
    SoundCapture capture;
    driver.wait(1000);
    EXPECT_GT(std::ranges::max(capture.samples()), 0.02);
    // The fixture forgot the events after the date had begun, so a sound event found here would
    // mean a second start.
    EXPECT_FALSE(driver.saw("sound QKW_IngameSound")) << "it has started again";
}

TEST_F(Conversation, ItRunsOnUnderTheLeaveQuestionAndLeavesNothingPending) {
    driver.key(Key::Back);
    // The opening line takes 5 seconds and the choice 15, so 21 seconds in, the time-out line is
    // up, due to go at 22.5.
    driver.wait(21000);
    EXPECT_EQ(driver.textOf("speech"), game.cell(65));
    driver.answer(2);
    // Left alone, the date would be lost 30 seconds in. This wait reaches 31, so a timer that
    // survived leaving would have brought up the end text.
    driver.wait(10000);
    EXPECT_FALSE(driver.sees("bubble") || driver.sees("txt_0"));
}

} // namespace
} // namespace tv::test
