/*
 * Checks how stored progress is mended against a default and written back, so that later reads
 * find it whole, and how a score turns into stars and percent.
 */
#include "KitFixture.hpp"
#include "kit/progress/CheckedStore.hpp"
#include "kit/progress/Stars.hpp"

namespace tv::kit {
namespace {

using CheckedStoreTest = KitFixture;

Value json(std::string_view text) {
    return Value::parseJson(text).value();
}

TEST_F(CheckedStoreTest, ReplacesJustWhatIsWrong) {
    // Elements are checked one by one, and the default sets the length. With the limits 0 to 3,
    // [3,4,-1,1.5] keeps only the 3: two numbers are out of range and one is not whole.
    const struct {
        const char *stored, *fallback, *expected;
        Limits limits;
    } cases[] = {
        {"null", "[1,2]", "[1,2]"},
        {R"("text")", "[1,2]", "[1,2]"},
        {"[7.5]", "[1,2,3]", "[7.5,2,3]"},
        {R"([7,"x",null,9])", "[1,2,3,4]", "[7,2,3,9]"},
        {"[7,8,9]", "[1,2]", "[7,8]"},
        {"[3,4,-1,1.5]", "[0,0,0,0]", "[3,0,0,0]", {0, 3}},
        {"5", R"("0:0")", R"("0:0")"},
        {R"([{"lock":1,"stars":2},7])", R"([{"lock":false,"stars":0},{"lock":true,"stars":0}])",
         R"([{"lock":false,"stars":2},{"lock":true,"stars":0}])"},
    };
    LocalStore& store = LocalStore::open("any");
    for (const auto& [stored, fallback, expected, limits] : cases) {
        store.set("key", json(stored));
        EXPECT_EQ(readChecked(store, "key", json(fallback), limits).toJson(),
                  json(expected).toJson());
        EXPECT_EQ(store.get("key"), json(expected)) << stored;
    }
}

TEST_F(CheckedStoreTest, LevelsThatStartOpenStayOpen) {
    LocalStore& store = LocalStore::open("any");
    store.set("flags", json("[0,1,0,9]"));
    // Positions 0 and 2 are open by default, position 1 was opened by the player, and 9 is no
    // flag, so the default 0 stands.
    EXPECT_EQ(readUnlocks(store, "flags", json("[1,0,1,0]")), json("[1,1,1,0]"));
}

TEST_F(CheckedStoreTest, AListIsSharedWithTheStoreAndNotWithItsDefault) {
    LocalStore& store = LocalStore::open("any");
    const Value fallback = json("[0,0]");
    const Value first = readChecked(store, "stars", fallback);
    // A second read of a sound list must not put a copy into the store, or `first` would no longer
    // reach it.
    readChecked(store, "stars", fallback);
    first.set(1, 3);
    EXPECT_EQ(store.get("stars"), json("[0,3]"));
    EXPECT_EQ(fallback, json("[0,0]"));
}

TEST(StarsTest, Bands) {
    const std::pair<int, int> cases[] = {{-5, 0},  {0, 0},   {1, 1},    {329, 1}, {330, 2},
                                         {659, 2}, {660, 3}, {799, 3},  {800, 4}, {989, 4},
                                         {990, 5}, {999, 5}, {1000, 6}, {1500, 6}};
    for (const auto& [score, value] : cases) {
        EXPECT_EQ(starValue(score, 1000), value) << score;
    }
    EXPECT_EQ(starValue(0, 0), 0);
    EXPECT_EQ(starValue(1, 0), 6);
    // In floating point 0.29 * 100 falls just below 29, and cutting it would give 28.
    EXPECT_EQ(percentOf(29, 100), 29);
}

} // namespace
} // namespace tv::kit
