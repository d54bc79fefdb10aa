/*
 * Checks what the screens show and what is stored, from the level tiles to the win and game over
 * screens. Most tests build a store, start a level, let the player pick or hold back, and then
 * compare texts, clip frames, events and the store. Timed checks land well inside a second of the
 * clock and not on its edge, as a frame more or less would otherwise decide them.
 */
#include "Hideahoo.hpp"

namespace tv::test {
namespace {

// Which tiles look open and how many stars they show, such as "1:0 2- 3- 4-".
std::string tiles(Driver& driver) {
    // Frame 1 of stars_mc stands for no stars, so the count is the frame less one. A tile with its
    // lock in sight gives "-" instead.
    std::string shown;
    for (int level = 1; level <= 4; ++level) {
        MovieClip& tile = driver.clip("t_" + std::to_string(level));
        shown += (level > 1 ? " " : "") + std::to_string(level) +
                 (driver.sees("t_" + std::to_string(level) + ".lock_mc")
                      ? "-"
                      : ":" + std::to_string(tile.clip("stars_mc").currentFrame() - 1));
    }
    return shown;
}

TEST(Screens, AFirstRunOpensTheFirstLevelOnlyAndLockedTilesTakeNoTap) {
    Hideahoo game{Value()};
    EXPECT_EQ(game.stored(), storeWith(1, {0, 0, 0, 0}));
    game.driver.until("start_btn");
    game.tap("start_btn");
    game.driver.wait(700);
    EXPECT_EQ(tiles(game.driver), "1:0 2- 3- 4-");
    EXPECT_EQ(game.driver.textOf("s_txt"), "Pick a Level");
    EXPECT_FALSE(game.driver.canTouch("t_3"));
    game.tap("t_1");
    // Compares the whole list since the game was opened, so an extra report or another order fails
    // as well.
    EXPECT_EQ(game.reports(),
              (Lines{"analytics HDH - Start Game|Tap|", "stage SHOWTOPBANNER", "stage HIDEYOYO",
                     "analytics HDH - Start (1)|Source|Level Selection Screen",
                     "analytics Start Screen|Tap|", "stage SHOWTOPMINIBANNER", "stage HIDEYOYO"}));
}

TEST(Screens, ADamagedStoreIsMendedAndTheGameOverFlagClearedAtEachStart) {
    // Each entry is damaged in its own way. The first is locked with 7 stars and comes back open
    // with none; the second is sound and keeps its 2. The third is no record and the fourth has a
    // broken count and no lock, and both come back locked and empty.
    const Value damaged = Value::parseJson(R"({"levels": [{"lock": true, "stars": 7},
        {"lock": false, "stars": 2}, "open", {"stars": 1.5}], "lose": true})")
                              .value();
    Hideahoo game(damaged);
    Value expected = storeWith(2, {0, 2, 0, 0});
    EXPECT_EQ(game.stored(), expected);
}

// A pick some seconds into the guess, in level 1, from a store with no stars.
struct Pick {
    double seconds;
    int stars;
};

TEST(Screens, StarsGoByTheSecondsOnTheClockAtThePick) {
    // These sit on both sides of each limit: three stars up to 2 seconds, two for 3 and 4, one
    // from 5.
    const Pick picks[] = {{2, 3}, {3, 2}, {4, 2}, {5, 1}};
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.seconds);
        Hideahoo game(storeWith(1, {0, 0, 0, 0}));
        game.startLevel(1);
        // The extra 400 ms put the pick inside the second: for 3 it comes 3.4 seconds into the
        // guess, while the clock shows 3.
        game.player.playToEnd({.reactionMs = 0, .thinkMs = pick.seconds * 1000 + 400});
        EXPECT_TRUE(game.driver.saw("analytics HDH - Win (1)|Property|" +
                                    std::to_string(pick.stars) + " Star"));
        EXPECT_EQ(game.driver.clip("mc.stars_mc").currentFrame(), pick.stars + 1);
        // The win also opens the second level, hence two open where the store began with one.
        EXPECT_EQ(game.stored(), storeWith(2, {pick.stars, 0, 0, 0}));
    }
}

TEST(Screens, NoPickLosesRightAfterTheClockHasShownTwentyFour) {
    Hideahoo game(unlockedStore());
    game.startLevel(2);
    game.driver.until("a_mc", 20000);
    // With the wait of 23200 below this makes 23.5 seconds, so the clock shows 23. The last 600
    // bring it to 24.1, just past the end.
    game.driver.wait(300);
    EXPECT_EQ(game.driver.textOf("levelTime_txt"), "0");
    EXPECT_EQ(game.driver.textOf("w_txt"), "Where is your sweetheart?");
    game.driver.wait(23200);
    EXPECT_EQ(game.driver.textOf("levelTime_txt"), "23");
    // Leaves only the last 600 ms in the log, so the loss cannot have come earlier.
    game.driver.forgetEvents();
    game.driver.wait(600);
    EXPECT_TRUE(game.driver.sees("g_txt"));
    EXPECT_TRUE(game.driver.saw("analytics HDH - Lose (2)|Tap|"));
    // The one who was hidden.
    EXPECT_EQ(game.driver.clip("girl_mc").currentFrame(), 4);
    EXPECT_EQ(game.stored()["lose"], Value(true));
}

TEST(Screens, AWrongBoxShowsWhoWasInItAndLoses) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        Hideahoo game(unlockedStore());
        game.startLevel(level);
        game.player.playLevel({.style = Player::Style::Wrong});
        game.driver.until("char_mc", 1000);
        // The frame of the clip around char_mc tells who was in the box. Frames 3 to 6 must not
        // turn up for a wrong pick; level 2's hidden one, for instance, has frame 4.
        const int found = game.driver.object("char_mc").parent()->asClip()->currentFrame();
        EXPECT_FALSE(found >= 3 && found <= 6) << found;
        game.driver.until("g_txt", 6000);
        // The game over screen has to show the same one that came out of the box.
        EXPECT_EQ(game.driver.clip("girl_mc").currentFrame(), found);
        EXPECT_TRUE(game.driver.saw("analytics HDH - Lose (" + std::to_string(level) + ")|Tap|"));
    }
}

TEST(Screens, TheAllRoundAchievementWantsLevelFourStarsAndNoGameOverSinceTheStart) {
    struct Case {
        Value store;
        bool loseFirst;
        Lines achievements;
    };
    // All three win level 1 in the end. The first store carries an old game over, which the start
    // clears, so the achievement comes. The second loses once before it wins, and the third has no
    // star in level four.
    const Case cases[] = {
        {storeWith(4, {0, 0, 0, 2}, true), false, {"ACH_17"}},
        {storeWith(4, {0, 0, 0, 2}), true, {}},
        {storeWith(4, {0, 0, 0, 0}), false, {}},
    };
    for (const Case& c : cases) {
        Hideahoo game(c.store);
        game.startLevel(1);
        if (c.loseFirst) {
            // Idling runs the clock out, which sets the game over flag during this visit; the
            // retry then goes on to a win without a new start.
            game.player.playToEnd({.style = Player::Style::Idle});
            game.tap("playAgain_btn");
        }
        game.player.playToEnd({});
        EXPECT_TRUE(game.driver.sees("l_txt"));
        EXPECT_EQ(game.driver.take("achievement"), c.achievements);
    }
}

TEST(Screens, ASecondWinWithFewerStarsKeepsTheStoreAsItWas) {
    Hideahoo game(storeWith(4, {3, 3, 3, 3}));
    game.startLevel(4);
    // At 6.4 seconds the pick is worth one star, fewer than the three in the store.
    game.player.playToEnd({.reactionMs = 0, .thinkMs = 6400});
    EXPECT_TRUE(game.driver.saw("analytics HDH - Win (4)|Property|1 Star"));
    EXPECT_TRUE(game.driver.saw("stage CHAPTER_COMPLETED"));
    EXPECT_EQ(game.driver.take("achievement"), (Lines{"ACH_16", "ACH_17"}));
    EXPECT_EQ(game.stored(), storeWith(4, {3, 3, 3, 3}));
    game.tap("playAgain");
    EXPECT_TRUE(game.driver.saw("analytics HDH - Replay (4)|Tap|"));
}

} // namespace
} // namespace tv::test
