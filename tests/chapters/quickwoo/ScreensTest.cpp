/*
 * Follows the screens around the dates: the first-run profile, the selection of dates, the end
 * screens and a full run through each list. Most checks compare the exact order of reported
 * events, and every call of reports empties the record, so a test must forget whatever it does not
 * want to see in the next comparison. What the game has saved is checked through the store.
 */
#include "Quickwoo.hpp"

namespace tv::test {
namespace {

// Ten entries for two lists: 0 to 4 belong to gender 0 and 5 to 9 to gender 1, so a date is found
// at 5 * gender + level. Only the first of each list starts open.
const Value firstUnlocks = Value::list({1, 0, 0, 0, 0, 1, 0, 0, 0, 0});

// Which of the five dates look open, such as "10000".
std::string openDates(Driver& driver) {
    std::string open;
    for (int level = 0; level < 5; ++level) {
        // An open date's button stands on its first frame; any other frame counts as closed.
        open += driver.clip("btn_" + std::to_string(level)).currentFrame() == 1 ? '1' : '0';
    }
    return open;
}

TEST(Screens, AFirstRunAsksForGenderAndNameAndExplainsTheRules) {
    Quickwoo game(nullptr);
    Driver& driver = game.driver;
    EXPECT_EQ(game.stored(), Value::record({{"previouslyViewed", true},
                                            {"gender", -1},
                                            {"levelCompleted", Value::repeated(10, 0)},
                                            {"levelUnlocked", firstUnlocks}}));
    game.tap("playBtn");
    game.tap("mc_1");
    // No name has been typed yet, so this tap must bring the alert instead of going on.
    game.tap("next_btn");
    EXPECT_EQ(game.reports(),
              (Lines{"analytics QKW - Start Game|Tap|", "analytics QKW - Select Male|Tap|",
                     "alert |" + game.cell(43)}));
    driver.answer(1);
    EXPECT_FALSE(game.stored().has("name"));

    // The accented letter, the digit and the spaces are dropped, which leaves ZoAnn.
    driver.type("Zoé 2 Ann");
    game.tap("next_btn");
    EXPECT_EQ(game.stored()["gender"], Value(1));
    EXPECT_EQ(game.stored()["name"], Value("ZoAnn"));
    EXPECT_EQ(openDates(driver), "10000");

    game.tap("btn_0");
    EXPECT_EQ(driver.textOf("txt1"), game.cell(10));
    // The rules take a tap anywhere, so this one lands in a corner and the next near the middle.
    driver.tap(Point{20, 740});
    EXPECT_EQ(driver.textOf("txt6"), game.cell(14));
    driver.tap(Point{512, 400});
    EXPECT_EQ(game.reports(),
              (Lines{"stage SHOWTOPBANNER", "stage HIDEYOYO",
                     "analytics GBS - Start (1)|Source|Level Selection Screen", "stage HIDEYOYO",
                     "stage SHOWTOPBANNER", "stage HIDEYOYO", "stage SHOWTOPBANNER",
                     "analytics QKW - Male Start (1)|Tap|"}));
}

TEST(Screens, PlayLeadsToWhatTheProfileLacks) {
    struct Case {
        Value gender;
        Value name;
        const char* shown;
    };
    // Only the numbers 0 and 1 count as a gender, and only text that is not empty as a name.
    // Anything else leads back to the screen that asks for it, gender first.
    const Case cases[] = {
        {1, "Sam", "sl_txt"}, {0, nullptr, "name_mc"}, {0, "", "name_mc"},   {0, 7, "name_mc"},
        {-1, "Sam", "mc_0"},  {2, "Sam", "mc_0"},      {0.5, "Sam", "mc_0"}, {"1", "Sam", "mc_0"},
    };
    for (const Case& profile : cases) {
        const Value store = unlockedStore();
        store.set("gender", profile.gender);
        store.set("name", profile.name);
        Quickwoo game(store);
        game.tap("playBtn");
        EXPECT_TRUE(game.driver.sees(profile.shown)) << store.toJson();
    }
}

TEST(Screens, TheToggleShowsTheOtherListAndOnlyOpenDatesTakeTaps) {
    const Value store = unlockedStore();
    // Three dates are open in the list for gender 0 and one in the list for gender 1, so the two
    // lists cannot be mistaken for each other.
    store.set("levelUnlocked", Value::list({1, 1, 1, 0, 0, 1, 0, 0, 0, 0}));
    Quickwoo game(store);
    Driver& driver = game.driver;
    game.tap("playBtn");
    EXPECT_EQ(driver.textOf("change_flirt"), game.cell(8));
    driver.forgetEvents();

    game.tap("change_flirt");
    EXPECT_EQ(openDates(driver), "10000");
    EXPECT_EQ(driver.textOf("change_flirt"), game.cell(7));
    EXPECT_EQ(game.stored()["gender"], Value(1));
    // This date is closed in the list on show. The comparison at the end proves that the tap did
    // nothing, as no start is reported between the two toggles.
    driver.tap(driver.object("btn_2").stageBounds().center());

    game.tap("change_flirt");
    EXPECT_EQ(openDates(driver), "11100");
    game.tap("btn_2");
    EXPECT_EQ(
        game.reports(),
        (Lines{"analytics QKW - Flirt With Girls|Tap|", "analytics QKW - Flirt With Boys|Tap|",
               "analytics GBS - Start (3)|Source|Level Selection Screen", "stage HIDEYOYO",
               "stage SHOWTOPBANNER", "analytics QKW - Female Start (3)|Tap|"}));
}

TEST(Screens, TheEndScreensLeadToTheHubAndToTheOtherList) {
    Quickwoo game;
    game.tap("playBtn");
    game.startDate(0);
    game.player.playDate(Player::Style::Rude);
    game.driver.forgetEvents();
    for (const char* button : {"rateUS_btn", "moreGames_btn"}) {
        // Both buttons bring up an alert, which must be answered before the next tap.
        game.tap(button);
        game.driver.answer(1); // There is no network.
    }
    game.tap("change_flirt");
    // From an end screen the other list opens without the report that the toggle on the selection
    // screen makes, though the gender is saved just the same.
    EXPECT_FALSE(game.driver.saw("analytics QKW - Flirt With Girls|Tap|"));
    EXPECT_EQ(game.driver.take("stage"),
              (Lines{"RATEUS", "SHOWMOREGAMES", "SHOWTOPBANNER", "HIDEYOYO"}));
    EXPECT_EQ(game.stored()["gender"], Value(1));
}

// Builds the reports in the order they must arrive. The last date for gender 1 gives the win (5),
// the banner, ACH_43, ACH_44, CHAPTER_COMPLETED and the three closing stage calls; a middle date
// gives only the win and the four plain stage calls.
Lines reportsOfWin(int gender, int level) {
    const std::string list = gender == 1 ? "Male" : "Female";
    Lines lines{"analytics QKW - " + list + " Win (" + std::to_string(level + 1) + ")|Tap|",
                "stage SHOWTOPBANNER"};
    const std::pair<bool, const char*> rest[] = {
        {gender == 1 && level == 0, "achievement ACH_42"}, // The hub grants it only once.
        {level == 4, "achievement ACH_43"},
        {gender == 1 && level == 4, "achievement ACH_44"},
        {level == 4, "stage CHAPTER_COMPLETED"},
        {true, "stage CHECKINTERSTITIAL"},
        {true, "stage SHOWYOYO"},
        {true, "stage RATEAPP"},
    };
    for (const auto& [happens, line] : rest) {
        if (happens) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

// The parameter is a seed, and the list to play by its parity.
class Playthrough : public ::testing::TestWithParam<int> {};

TEST_P(Playthrough, WinsAllFiveDatesOfAListFromAFirstRun) {
    const int gender = GetParam() % 2;
    Quickwoo game(nullptr, "en", GetParam());
    game.tap("playBtn");
    game.tap("mc_" + std::to_string(gender));
    game.driver.type("Sam");
    game.tap("next_btn");
    game.startDate(0);

    // The clone takes the changes made below, so firstUnlocks stays as it is for the other tests.
    const Value unlocked = firstUnlocks.clone();
    const Value completed = Value::repeated(10, 0);
    for (int level = 0; level < 5; ++level) {
        game.player.playDate(Player::Style::Charming);
        EXPECT_EQ(game.reports(), reportsOfWin(gender, level));
        // A win completes its date and opens the next: gender 1 at level 2 sets entry 7 as
        // completed and entry 8 as unlocked. The fifth win leaves both lists unchanged.
        if (level < 4) {
            completed.set(5 * gender + level, 1);
            unlocked.set(5 * gender + level + 1, 1);
        }
        EXPECT_EQ(game.stored()["levelCompleted"], completed);
        EXPECT_EQ(game.stored()["levelUnlocked"], unlocked);
        // An assertion that stops the test, since the tap below relies on the button it names.
        ASSERT_EQ(game.driver.sees("next_btn"), level < 4);
        game.tap(level < 4 ? "next_btn" : "btn_levelSelect");
        // Drops what the move to the next date reported, so the next comparison begins with its
        // win.
        game.driver.forgetEvents();
    }
    EXPECT_EQ(openDates(game.driver), "11111");
}

// The upper end is excluded: seeds 1 to 20, ten for each list.
INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, ::testing::Range(1, 21));

} // namespace
} // namespace tv::test
