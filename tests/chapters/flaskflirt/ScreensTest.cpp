#include "Flaskflirt.hpp"

#include "runtime/text/TextField.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <random>

namespace tv::test {
namespace {

TEST(Screens, AFirstRunWritesTheDefaultsAndOpensOnlyTheFirstLevel) {
    Flaskflirt game{Value()};
    EXPECT_EQ(game.stored(), storeWith(1, 0));
    game.tap("playBtn");
    EXPECT_FALSE(game.driver.canTouch("btn_1"));
    game.driver.tap(game.driver.object("btn_1").localToStage({0, 0}));
    game.driver.wait(700);
    EXPECT_TRUE(game.driver.sees("btn_1"));
    EXPECT_EQ(game.reports(), (Lines{"analytics VIALX - Start Game|Tap|", "stage SHOWBOTBANNER",
                                     "stage HIDEYOYO"}));
    game.tap("btn_0");
    EXPECT_EQ(game.reports(),
              (Lines{"analytics VIALX - Start (1)|Source|Level Selection Screen", "stage HIDEYOYO",
                     "stage SHOWBOTBANNER", "analytics VIALX - Start (1)|Tap|"}));
    EXPECT_EQ(game.driver.textOf("timer_txt"), "02:30");
}

// Each level's loss has its own words; play again starts the same level afresh.
TEST(Screens, TheClockRunningOutLosesWithTheLevelsOwnMessage) {
    const std::string messages[] = {
        "The flasks ran dry! Try again?", "So close! Give love another go.",
        "Feelings got all mixed up. One more try!", "Don't give up on romance now!"};
    const std::string clocks[] = {"02:30", "03:00", "03:30", "03:30"};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        Flaskflirt game;
        game.startLevel(level);
        EXPECT_EQ(game.driver.textOf("timer_txt"), clocks[level - 1]);
        game.player.playToEnd({.style = Player::Style::Idle});
        EXPECT_EQ(game.driver.textOf("txt_0"), messages[level - 1]);
        game.reports();
        game.tap("playAgain_btn");
        const std::string tag = "(" + std::to_string(level) + ")";
        EXPECT_EQ(game.reports(),
                  (Lines{"analytics VIALX - Replay " + tag + "|Tap|", "stage HIDEYOYO",
                         "stage SHOWBOTBANNER", "analytics VIALX - Start " + tag + "|Tap|"}));
        EXPECT_EQ(game.driver.textOf("timer_txt"), clocks[level - 1]);
    }
}

// A prompt holds the clock and the ride; nothing jumps once it is dismissed.
TEST(Screens, APromptHoldsTheLevelUntilItIsDismissed) {
    Flaskflirt game{storeWith(1, 0)};
    Driver& driver = game.driver;
    game.startLevel(1);
    driver.until("PlayagnBtn", 5000);
    const std::string clock = driver.textOf("timer_txt");
    MovieClip& path = driver.clip("emoticonPath");
    const int frame = path.currentFrame();
    driver.wait(6000);
    EXPECT_EQ(driver.textOf("timer_txt"), clock);
    EXPECT_EQ(path.currentFrame(), frame);
    driver.tap("PlayagnBtn");
    // The second prompt asks for a feeling, which now takes the tap and lets the level go on.
    driver.wait(300);
    EXPECT_TRUE(driver.sees("PlayagnBtn"));
    EXPECT_EQ(path.currentFrame(), frame);
    driver.tap(driver.clip("holder_1").localToStage({0, 0}));
    EXPECT_FALSE(driver.sees("PlayagnBtn"));
    driver.step();
    EXPECT_LE(path.currentFrame() - frame, 2);
    EXPECT_TRUE(driver.saw("sound KVB_FillSound"));
    driver.wait(1000);
    EXPECT_EQ(driver.textOf("timer_txt"), clock);
    driver.until("PlayagnBtn", 2000);
}

// The mix waits unseen where the two will meet; a finger there before they do catches nothing.
TEST(Screens, AHiddenMixTakesNoTap) {
    Flaskflirt game;
    Driver& driver = game.driver;
    game.startLevel(2);
    driver.until("emoticonPath", 5000);
    driver.wait(600);
    const auto& path = dynamic_cast<const Sprite&>(driver.object("emoticonPath"));
    driver.forgetEvents();
    driver.tap(path.child("holder_2").localToStage({0, 0}));
    EXPECT_FALSE(driver.saw("sound KVB_TapSound"));
    // At the meeting it shows, and takes the tap.
    driver.waitFor([&] { return path.child("holder_2").stageBounds().width > 0; }, 4000);
    driver.wait(300);
    driver.tap(path.child("holder_2").localToStage({0, 0}));
    EXPECT_TRUE(driver.saw("sound KVB_TapSound"));
}

// A hurried player taps whatever shows, the prompts' button among it, as fast as it can; the
// level always goes on, and can be won from wherever it left off.
TEST(Screens, HurriedTapsThroughThePromptsNeverLeaveTheLevelStuck) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Flaskflirt game(storeWith(1, 0), "en", seed);
        Driver& driver = game.driver;
        game.startLevel(1);
        std::mt19937 dice(static_cast<unsigned>(seed));
        for (int tap = 0; tap < 120; ++tap) {
            std::vector<Point> choices;
            for (const std::string name : {"PlayagnBtn", "hint_btn"}) {
                if (driver.find(name) != nullptr) {
                    choices.push_back(driver.object(name).localToStage({0, 0}));
                }
            }
            if (const auto* path = dynamic_cast<Sprite*>(driver.find("emoticonPath"))) {
                for (const std::string name : {"holder_0", "holder_1", "holder_2"}) {
                    choices.push_back(path->child(name).localToStage({0, 0}));
                }
            }
            if (!choices.empty()) {
                driver.tap(choices.at(dice() % choices.size()));
            }
            driver.wait(150 + static_cast<double>(dice() % 250));
        }
        game.player.playToEnd({});
        EXPECT_TRUE(game.player.won());
    }
}

// The texts that code sets, in every language: the flask labels of each level, the hint
// button and the five prompts, none shrunk below the smallest size that reads well.
TEST(Screens, EveryTextThatCodeSetsFitsAtAReadableSize) {
    constexpr double smallest = 20;
    for (const std::string language : {"en", "fr", "it", "es", "de", "pt", "in"}) {
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(language + " " + std::to_string(level));
            Flaskflirt game(level == 1 ? storeWith(1, 0) : unlockedStore(), language);
            Driver& driver = game.driver;
            game.startLevel(level);
            const auto fitted = [&driver](const std::string& name) {
                const auto& field = dynamic_cast<const TextField&>(driver.object(name));
                EXPECT_TRUE(field.fits()) << name;
                return field.fittedSize();
            };
            for (int flask = 0; flask < 4; ++flask) {
                EXPECT_GE(fitted("flask_txt_" + std::to_string(flask)), smallest);
            }
            EXPECT_GE(fitted("hint_btn.txt"), smallest);
            if (level > 1) {
                continue;
            }
            // Through the prompts: the button, the yellow base, the red base, the button twice.
            const std::string steps[] = {"PlayagnBtn", "holder_1", "holder_0", "PlayagnBtn",
                                         "PlayagnBtn"};
            for (const std::string& step : steps) {
                driver.until("PlayagnBtn", 20000);
                EXPECT_GE(fitted("TaskMc.txt"), smallest) << step;
                const auto& path = dynamic_cast<const Sprite&>(driver.object("emoticonPath"));
                driver.tap(step == "PlayagnBtn" ? driver.object(step).localToStage({0, 0})
                                                : path.child(step).localToStage({0, 0}));
            }
        }
    }
}

} // namespace
} // namespace tv::test
