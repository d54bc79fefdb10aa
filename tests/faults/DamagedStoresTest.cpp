/*
 * Damages the stores of the hub and of the built chapters, one owner at a time, and checks that
 * the game keeps whatever can be kept. SetUp plays on an unlocked folder and remembers the
 * resulting files as the sound set. The tests then change some of the owner's files, start a new
 * Driver on the same folder and look at what it does or leaves there. A Driver must be gone before
 * the next one starts or the files are compared.
 */
#include "contract/Events.hpp"
#include "hub/PackageClass.hpp"
#include "tests/support/BadDisks.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/BuiltChapters.hpp"
#include "tools/monkey/Monkey.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::string>;

// The hub or a chapter, and the chapter to visit.
struct Owner {
    std::string name;
    BuiltChapter chapter;
};

void PrintTo(const Owner& owner, std::ostream* out) {
    *out << owner.name;
}

std::vector<Owner> owners() {
    std::vector<Owner> all;
    for (const BuiltChapter& chapter : builtChapters()) {
        all.push_back({chapter.name, chapter});
    }
    // The hub borrows the first chapter, so it has to come after the loop; at() throws if no
    // chapter is built.
    all.push_back({"hub", all.at(0).chapter});
    return all;
}

// Throws on text that is no JSON, so that a test stops there.
Value parsed(const std::string& json) {
    return Value::parseJson(json).value();
}

// For example, nested(3) is [[[]]].
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Replaces some of what is in a list or record, at any depth, by odd things.
void scramble(const Value& value, monkey::Dice& dice) {
    // Among the numbers, 2147483647 is the largest 32-bit integer, -3e9 lies below the smallest,
    // and 1e300 fits no integer type.
    const Value oddities = parsed(R"([null, true, false, -1, 0.5, 99, 2147483647, -3e9, 1e300, "",
        "x", "-5:99999999999", "../x", [], [null], {}, {"a": 1}, )" +
                                  nested(50) + "]");
    // An entry is either replaced or entered, so a replacement is not scrambled again. The walk
    // changes the caller's value in place and ends at values without entries.
    const auto scrambleAt = [&](const auto& place) {
        if (dice.oneIn(3)) {
            // The clone keeps two places from sharing one list or record.
            value.set(place, dice.pick(oddities.items()).clone());
        } else {
            scramble(value[place], dice);
        }
    };
    for (int index = 0; value.isList() && index < value.size(); ++index) {
        scrambleAt(index);
    }
    for (const std::string& key : value.keys()) {
        scrambleAt(key);
    }
}

class DamagedStoresTest : public testing::TestWithParam<Owner> {
protected:
    // The stores of a player who has come far.
    void SetUp() override {
        const std::string unlocked = GetParam().chapter.testFile("unlocked");
        ASSERT_TRUE(fs::is_directory(unlocked) && !fs::is_empty(unlocked))
            << unlocked
            << " is missing or empty: it holds the chapter's stores with every level open, "
            << "as a player who has come far has them (see docs/testing.md)";
        GetParam().chapter.unlockIn(data.path());
        {
            Driver driver(options());
            driver.openChapter(GetParam().chapter.position);
            driver.game().hub().unlockAchievement("ACH_3");
            mainStage().dispatchEvent(stageEvent::chapterCompleted);
        }
        visit();
        // Taken after a plain visit, so that what such a visit writes is already in the set, and a
        // later visit can be compared with it.
        sound = stores();
        for (const auto& [path, bytes] : sound) {
            // The folder above a store names its owner: stores/hub/ holds those of the hub.
            if (path.parent_path().filename() == GetParam().name) {
                own[path] = bytes;
            }
        }
        ASSERT_FALSE(own.empty()) << GetParam().name << " wrote no store under " << data.path()
                                  << "/stores/" << GetParam().name
                                  << " in a visit: a chapter opens its progress store as it starts";
        for (const auto& [path, bytes] : own) {
            ASSERT_TRUE(Value::parseJson(bytes)) << path << " holds no JSON: " << bytes;
        }
    }

    DriverOptions options() const { return {.dataFolder = data.path(), .game = {.online = true}}; }

    // Keyed by path, so comparing two results finds added and missing files as well as changed
    // bytes.
    Files stores() const {
        Files files;
        for (const fs::path& path : fs::recursive_directory_iterator(data.path() + "/stores")) {
            if (fs::is_regular_file(path)) {
                files[path] = contentsOf(path);
            }
        }
        return files;
    }

    void restoreWith(Files changed) const {
        // Clears away what an earlier round left, such as files kept aside. insert() leaves
        // existing keys alone, so the changed bytes win: with a changed and a and b sound, a is
        // written as changed and b as it was.
        fs::remove_all(data.path() + "/stores");
        changed.insert(sound.begin(), sound.end());
        for (const auto& [path, bytes] : changed) {
            putFile(path, bytes);
        }
    }

    // Changes no progress.
    void visit() const {
        Driver driver(options());
        driver.openChapter(GetParam().chapter.position);
        driver.wait(500);
        driver.leaveChapter();
    }

    void play(std::uint64_t seed, double ms) const {
        // A fixed seed gives the monkey the same dice in a repeated run.
        monkey::Mind mind{.dice = monkey::Dice(seed)};
        Driver driver(options());
        monkey::Monkey monkey(driver, mind, monkey::Drawing::Never);
        const bool isHub = GetParam().name == "hub";
        monkey.play(isHub ? std::nullopt : std::optional(GetParam().chapter.position), ms);
        monkey.returnToGrid();
    }

    TemporaryFolder data;
    Files sound;
    Files own;
};

TEST_P(DamagedStoresTest, AnUnreadableOneIsKeptAsideAndHarmsNoOther) {
    for (const auto& [path, whole] : own) {
        // In turn: a file cut in half, an empty one, sound JSON that is a list and no record, and
        // a nesting so deep that a reader which recurses at each level could run out of stack.
        for (const std::string& bytes : {whole.substr(0, whole.size() / 2), std::string(),
                                         std::string("[1]"), "{\"a\":" + nested(100'000) + "}"}) {
            SCOPED_TRACE(path.string() + " holds " + bytes.substr(0, 20));
            restoreWith({{path, bytes}});
            visit();
            Files found = stores();
            // Compared inside EXPECT_TRUE, so that a failure does not print some 200,000 brackets.
            EXPECT_TRUE(found.at(path.string() + ".unreadable-1") == bytes);
            for (const auto& [other, before] : sound) {
                // The device gets a new push token, which the hub notes.
                const bool follows = path.stem() == "localPush" && other.stem() == "gcmSO";
                // The damaged store itself may start afresh. For a store that has vanished,
                // found[other] gives an empty text, which differs from any store that held
                // something.
                EXPECT_TRUE(other == path || follows || found[other] == before) << other;
            }
        }
    }
}

TEST_P(DamagedStoresTest, AFieldOfTheWrongTypeCostsNoOtherField) {
    for (const auto& [path, whole] : own) {
        for (const std::string& key : parsed(whole).keys()) {
            SCOPED_TRACE(path.string() + " with a wrong " + key);
            const Value store = parsed(whole);
            // A text becomes a list and anything else becomes a text, so the type is sure to
            // change.
            store.set(key, store[key].isString() ? parsed(nested(50)) : Value("x"));
            restoreWith({{path, store.toJson()}});
            visit();
            const Value found = parsed(contentsOf(path));
            // The field is dropped on both sides, because the game may put what it likes in its
            // place; the rest must match.
            store.erase(key);
            found.erase(key);
            EXPECT_EQ(found.toJson(), store.toJson());
        }
    }
}

TEST_P(DamagedStoresTest, TheGamePlaysWhateverIsInThem) {
    for (int seed = 1; seed <= 6; ++seed) {
        // The seed serves both the damage and the monkey, so a failing round can be repeated from
        // its number.
        monkey::Dice dice(seed);
        Files scrambled;
        for (const auto& [path, whole] : own) {
            const Value store = parsed(whole);
            scramble(store, dice);
            scrambled[path] = store.toJson();
        }
        restoreWith(scrambled);
        EXPECT_NO_THROW(play(seed, 30'000)) << testing::PrintToString(scrambled);
    }
}

TEST_P(DamagedStoresTest, TheGamePlaysAndLosesNothingWhereItCannotWrite) {
    // With a field to mend, there is something to write even if the monkey achieves nothing.
    for (const auto& [path, whole] : own) {
        const Value store = parsed(whole);
        // Needs a store with at least one field.
        store.set(store.keys().back(), nullptr);
        putFile(path, store.toJson());
    }
    // Taken with the null fields in place, so a mended field that reached the disk would show as a
    // difference.
    const Files before = stores();
    {
        // The disk is full until the closing brace; the files are compared after that, and nothing
        // may have been cut short or added.
        const FullDisk full(16);
        play(1, 60'000);
    }
    EXPECT_EQ(stores(), before);
    {
        const ReadOnlyFolder readOnly(data.path());
        play(2, 60'000);
    }
    EXPECT_EQ(stores(), before);
    // The counterpart: once writing works again, a plain visit does change the files. Without
    // this, the two checks above would also pass if the game had nothing to write.
    visit();
    EXPECT_NE(stores(), before);
}

// The printed name becomes part of the test's name, so owners need distinct names of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Built, DamagedStoresTest, testing::ValuesIn(owners()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tv::test
