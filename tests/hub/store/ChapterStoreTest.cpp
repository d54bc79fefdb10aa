/*
 * Checks what ChapterStore leaves on disk after a launch, for a fresh install, for older layouts
 * and for damaged files. Most tests put a JSON store in place, launch on it and compare the whole
 * file with the layout expected from the catalogue. The layout is told by the marker keys v1_6,
 * v2_0 and v2_1, and chapters are matched by id and not by their place in the list. The last test
 * covers how the catalogue's XML itself is read.
 */
#include "hub/store/ChapterStore.hpp"
#include "hub/store/ChapterData.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/storage/PrivateFiles.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

namespace tv::hub {
namespace {

// These are positions in the grid order of chapterData and not ids: position 2 holds id 0, and
// position 18 holds id 8.
constexpr int dozelip = 2;
constexpr int charmquill = 18;
constexpr int firstOnGrid = 0;

struct ChapterStoreTest : testing::Test {
    TemporaryFolder data;
    Platform platform;
    std::optional<Context> context;
    Catalogue catalogue = loadCatalogue(test::sourcePath("."));
    std::string path = LocalStore::pathOf(data.path(), "hub", "LevelData");

    // Read while the app still runs, so that only what it has flushed counts.
    Value onDisk() const { return Value::parseJson(test::contentsOf(path)).value(); }

    // Stands for a start of the app on the same data folder: emplace ends the context that ran
    // before and then makes a new one. It reads the member `catalogue`, so a test can change that
    // between two launches.
    ChapterStore launch() {
        context.emplace(platform, ContextOptions{data.path()});
        ChapterStore store;
        store.setUp(catalogue);
        return store;
    }

    // The old context ends before the file is put in place, so that nothing it does on its way out
    // can replace the stored text that this launch is meant to find.
    Value launchOn(const Value& stored) {
        context.reset();
        test::putFile(path, stored.toJson());
        launch();
        return onDisk();
    }

    Value currentLayout() const {
        return Value::record({{"v1_6", true},
                              {"v2_0", true},
                              {"v2_1", true},
                              {"didRate", false},
                              {"isSoundMute", false},
                              {"completed", Value::list()},
                              {"chapterData", chapterData::build(catalogue)}});
    }
};

TEST_F(ChapterStoreTest, AFreshInstallHoldsAllChaptersInGridOrder) {
    launch();
    EXPECT_EQ(onDisk().toJson(), currentLayout().toJson());

    std::vector<int> ids;
    for (const Value& record : onDisk()["chapterData"].items()) {
        // The id is pushed at the end of the loop, so the size is the position of the current
        // record. Positions 0 to 14 are built in, and the first downloadable chapter is id 17 at
        // position 15.
        const bool downloadable = ids.size() >= 15;
        EXPECT_EQ(record["seq"].asInt(), std::ssize(ids));
        EXPECT_EQ(record["downloadable"].asInt() == 1, downloadable);
        EXPECT_EQ(record.has("url"), downloadable);
        EXPECT_EQ(record["completed"], Value(false));
        EXPECT_EQ(record["downloaded"], Value(false));
        EXPECT_EQ(record["ratetounlock"], Value(0));
        ids.push_back(record["id"].asInt());
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 9, 0, 14, 16, 10, 2, 7, 4, 3, 6, 5, 11, 12, 13, 17, 18,
                                          19, 8, 20, 21));
}

// The old `completed` list stays in the store as it was, but no chapter record takes a completion
// from it, and didRate goes back to false. The result is the same with or without the v1_6 marker.
TEST_F(ChapterStoreTest, LayoutsBeforeVersion2LoseCompletionsAndRating) {
    for (const bool is1_6 : {false, true}) {
        const Value stored = Value::record(
            {{"completed", Value::list({true, true})}, {"didRate", true}, {"isSoundMute", false}});
        if (is1_6) {
            stored.set("v1_6", true);
        }
        const Value expected = currentLayout();
        expected.set("completed", Value::list({true, true}));
        EXPECT_EQ(launchOn(stored).toJson(), expected.toJson()) << is1_6;
    }
}

TEST_F(ChapterStoreTest, Version2_0KeepsBuiltInCompletionsAndResetsDownloads) {
    // The ids run backwards, so that no record lies where the grid has it: id 0 is last here and
    // belongs at position 2. A migration that went by position would mark the wrong chapter as
    // completed.
    const Value records = Value::list();
    for (int id = 9; id >= 0; --id) {
        records.push(Value::record({{"id", id},
                                    {"path", "old.so"},
                                    {"seq", 9 - id},
                                    {"completed", id == 0 || id == 8},
                                    {"downloaded", id == 8}}));
    }
    test::putFile(data.path() + "/files/charmquill.so", "an old module");
    const Value store = launchOn(Value::record(
        {{"v1_6", true}, {"v2_0", true}, {"didRate", true}, {"chapterData", records}}));

    // Only id 0 keeps its completion. Id 8 was completed and downloaded too, but it is a
    // downloadable chapter now, so it starts anew, and "old.so" gives way to the catalogue's path
    // in each record.
    const Value expected = chapterData::build(catalogue);
    expected[dozelip].set("completed", true);
    // The old list held ids 0 to 9. These positions hold ids 14, 16, 10, 11, 12 and 13, the
    // built-in chapters that it did not have, and their records are expected without this field.
    for (const int appendedBuiltIn : {3, 4, 5, 12, 13, 14}) {
        expected[appendedBuiltIn].erase("downloaded");
    }
    EXPECT_EQ(store["chapterData"].toJson(), expected.toJson());
    EXPECT_TRUE(store["didRate"].asBool());
    EXPECT_TRUE(store["v2_1"].asBool());
    // The module goes together with its `downloaded` flag, so that an old file is not taken for
    // the new download.
    EXPECT_FALSE(privateFiles::exists("charmquill.so"));
}

TEST_F(ChapterStoreTest, TheCurrentLayoutKeepsProgressAndIgnoresANewCatalogue) {
    ChapterStore store = launch();
    store.at(charmquill)->setDownloaded(true);
    store.markCompleted(7);
    EXPECT_TRUE(onDisk()["chapterData"][7]["completed"].asBool());
    EXPECT_TRUE(onDisk()["chapterData"][charmquill]["downloaded"].asBool());
    store.onRateYes();
    const Value before = onDisk();
    EXPECT_TRUE(before["didRate"].asBool());

    // Once the store is written it wins over the catalogue: neither the changed valPos nor the
    // added chapter 22 may show up after the next launch.
    catalogue[0].set("valPos", 300);
    catalogue.push_back(
        parseCatalogue("<data><chapter><id>22</id><path>new.so</path></chapter></data>")[0]);
    launch();
    EXPECT_EQ(onDisk().toJson(), before.toJson());
}

TEST_F(ChapterStoreTest, ADamagedFieldComesFromTheCatalogueAndTheRestIsKept) {
    const Value sound = currentLayout();
    // The completion shows that just the damaged field is replaced. If the whole record came from
    // the catalogue, this flag would be lost and the comparison would fail.
    sound["chapterData"][charmquill].set("completed", true);
    const std::pair<const char*, Value> damages[] = {{"path", "../../evil.so"},
                                                     {"path", "/tmp/evil.so"},
                                                     {"path", ".."},
                                                     {"path", "a.so?b"},
                                                     {"path", ""},
                                                     {"path", 3},
                                                     {"id", "eight"},
                                                     {"id", -1},
                                                     {"valPos", 5000},
                                                     {"thumb", Value::list()},
                                                     {"url", false},
                                                     {"seq", nullptr},
                                                     {"downloadable", "no"},
                                                     {"downloaded", "yes"}};
    for (const auto& [key, value] : damages) {
        // A const Value can still be changed through set, because copies share their content.
        // Without clone() each damage would stay in `sound` and spoil the cases after it.
        const Value stored = sound.clone();
        stored["chapterData"][charmquill].set(key, value);
        EXPECT_EQ(launchOn(stored).toJson(), sound.toJson()) << key << " = " << value.toJson();
    }

    // Well formed, but no value that a built-in chapter could have: no module of ours.
    const std::string path = sound["chapterData"][firstOnGrid]["path"].asString();
    const std::pair<const char*, Value> wrongs[] = {{"path", "x" + path.substr(1)},
                                                    {"path", "Trap.so"},
                                                    {"downloadable", 2},
                                                    {"newtag", 0.5},
                                                    {"ratetounlock", -1}};
    for (const auto& [key, value] : wrongs) {
        const Value stored = sound.clone();
        stored["chapterData"][firstOnGrid].set(key, value);
        EXPECT_EQ(launchOn(stored).toJson(), sound.toJson()) << key << " = " << value.toJson();
    }
}

TEST_F(ChapterStoreTest, ADamagedMarkerIsMendedAndMovesNoFile) {
    const Value sound = currentLayout();
    sound["chapterData"][charmquill].set("downloaded", true);
    sound["chapterData"][7].set("completed", true);
    // The key being there is what counts, whatever it holds. If a damaged v2_1 were read as a
    // missing one, the store would pass for version 2.0, and its downloads would be reset and the
    // module deleted. The file is put back for each marker, so that one failure does not cause the
    // next.
    for (const Value& marker : {Value(), Value(false), Value("v2_1"), Value(0), Value::list()}) {
        test::putFile(data.path() + "/files/charmquill.so", "a downloaded module");
        const Value stored = sound.clone();
        stored.set("v2_1", marker);
        EXPECT_EQ(launchOn(stored).toJson(), sound.toJson()) << marker.toJson();
        EXPECT_TRUE(privateFiles::exists("charmquill.so")) << marker.toJson();
    }
}

TEST_F(ChapterStoreTest, AMisshapenStoreStillOffersEveryChapter) {
    for (const Value& list : {Value(), Value("junk"), Value::record(), Value::list({1, "two"})}) {
        const Value stored = currentLayout();
        stored.set("chapterData", list);
        stored.set("didRate", "maybe");
        EXPECT_EQ(launchOn(stored).toJson(), currentLayout().toJson()) << list.toJson();
    }

    // A hole, a gap and a twin must not move a completion to another chapter, in either layout.
    for (const bool is2_0 : {false, true}) {
        // The completed chapter is id 3 at position 9. Below, record 0 becomes a number, id 16
        // takes the place of id 10, and dropping position 2 moves all later records up by one, so
        // id 3 is stored at position 8. Only a match by id brings its completion back to position
        // 9.
        const Value sound = currentLayout();
        sound["chapterData"][9].set("completed", true);
        const Value stored = sound.clone();
        std::vector<Value> records = stored["chapterData"].items();
        records[0] = 7;
        records[5] = records[4];
        records.erase(records.begin() + dozelip);
        stored["chapterData"].setItems(records);
        if (is2_0) {
            // With v2_0 left as the newest marker, the same list goes through the migration from
            // version 2.0.
            stored.erase("v2_1");
        }
        EXPECT_EQ(launchOn(stored).toJson(), sound.toJson()) << is2_0;
    }
}

// Fractions are cut towards zero, so 07.9 gives 7 and -3.5 gives -3. Text that is not wholly a
// number gives 0, so "2nd" does not become 2. The url does not reach this row at all.
TEST(Catalogue, NumbersAreCutAndWhatIsMissingIsZeroOrEmpty) {
    const Value row = parseCatalogue(R"(<data><chapter>
        <id> 07.9 </id><!-- a remark --><adpos>top</adpos><yoyopos>-3.5</yoyopos><seq>2nd</seq>
        <url>http://unread.example/</url></chapter></data>)")
                          .at(0);
    EXPECT_EQ(row, Value::record({{"id", 7},
                                  {"adpos", 0},
                                  {"yoyopos", -3},
                                  {"valPos", 0},
                                  {"ratetounlock", 0},
                                  {"newtag", 0},
                                  {"seq", 0},
                                  {"downloadable", 0},
                                  {"name", ""},
                                  {"path", ""},
                                  {"thumb", ""},
                                  {"oflurry", ""}}))
        << row.toJson();
}

} // namespace
} // namespace tv::hub
