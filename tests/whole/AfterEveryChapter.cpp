/*
 * Opens the game on the data that the chapters' players left behind and checks what the hub makes
 * of it. The loop over the built chapters looks for each tile's heart and gathers the expected
 * achievements. Every card is then held against that set, so a card missing and a card too many
 * both fail, and the counter has to agree.
 */
#include "hub/achievement/AchievementRecord.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "tools/drive/BuiltChapters.hpp"
#include "tools/drive/Driver.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tv::test {
namespace {

// What each chapter's scripted player earns on the way to the chapter's end, by number.
const std::map<std::string, std::vector<int>> earnedOnTheWay = {
    {"dozelip", {13, 14, 15}},
    {"quickwoo", {42, 43, 44}},
    {"arrowbee", {28}},
    {"dorkbolt", {10}},
    {"snoopetta", {8, 9}},
    {"hideahoo", {16, 17}},
    {"globesmack", {21, 22, 23, 24, 25, 26}},
    {"envybird", {1, 2, 3}},
    {"tiptoad", {33, 34, 35}},
    {"flaskflirt", {48, 49, 50}},
    {"taxiroo", {11}},
    {"splitsy", {12}},
    {"hedgewink", {0}},
    {"gownglow", {29, 30}},
    {"suppersway", {45, 46, 47}},
};

// Runs last in one data folder, after every built chapter's scripted player has played through
// it from a fresh store (see this folder's CMakeLists.txt).
TEST(WholeGame, ShowsEveryChaptersHeartAndEveryAchievementThatTheyGrantAsEarned) {
    ASSERT_TRUE(Driver::sharedDataFolder())
        << "TUVALYN_DRIVE_DATA names the folder that the chapters' players have played in";
    Driver driver({.game = {.online = true}});
    std::set<int> expected;
    for (const BuiltChapter& chapter : builtChapters()) {
        SCOPED_TRACE(chapter.name);
        // Stops here with a message, as at() below would throw for a chapter that the table lacks.
        // Entries for chapters that are not built are never looked up and add nothing.
        ASSERT_TRUE(earnedOnTheWay.contains(chapter.name)) << "a chapter that nobody played";
        EXPECT_TRUE(driver.sees(driver.turnToTile(chapter.position) + ".heart_mc"));
        expected.insert(earnedOnTheWay.at(chapter.name).begin(),
                        earnedOnTheWay.at(chapter.name).end());
    }

    driver.tap("gameCenter_btn");
    driver.until("close_btn");
    // The cast is to a reference, so an object of another type throws instead of giving null.
    auto& cards = dynamic_cast<Sprite&>(driver.object("list.cards"));
    const std::vector<hub::AchievementRecord>& records = hub::achievementRecords();
    for (int number = 0; number < std::ssize(records); ++number) {
        // A record's place in the list is also its achievement number and the number of its slot.
        const auto& slot = cards.child<Sprite>("slot" + std::to_string(number));
        EXPECT_EQ(slot.child<MovieClip>("card").currentLabel() == "earned",
                  expected.contains(number))
            << "ACH_" << number << ", " << records[number].name;
    }
    // With all fifteen chapters of the table built, the first number is 35.
    EXPECT_EQ(driver.textOf("count_txt"),
              std::to_string(expected.size()) + " / " + std::to_string(records.size()));
}

} // namespace
} // namespace tv::test
