/*
 * Checks the private file store and the data folder's lock against a real temporary directory. The
 * privateFiles functions take no folder, so each test builds a Context first and they work below
 * its data folder. Names that climb, symbolic links and trashed versions are then judged by
 * looking at the disk directly.
 */
#include "runtime/storage/PrivateFiles.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/storage/DataFolderLock.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace tv {
namespace {

using test::contentsOf;

struct PrivateFilesTest : testing::Test {
    TemporaryFolder folder;
    Platform platform;
    // Must stay declared after folder and platform, which it is built from. The space in the name
    // turns up as %20 in the trash test.
    Context context{platform, {.dataFolder = folder.path() + "/my data"}};
};

TEST_F(PrivateFilesTest, AnyNameStaysInsideTheFolder) {
    // The explicit length of 3 keeps the zero byte and the b; the literal alone would end at a.
    const std::string bytes("a\0b", 3);
    EXPECT_FALSE(privateFiles::read("../../out"));
    EXPECT_TRUE(privateFiles::write("../../out", "a longer first version"));
    // Shorter than the first version, so bytes left over from it would show in the read that
    // follows.
    EXPECT_TRUE(privateFiles::write("../../out", bytes));
    EXPECT_EQ(privateFiles::read("../../out"), bytes);
    // Three bytes are stored and the limit is 2: the read gives nothing rather than a cut-off
    // start.
    EXPECT_FALSE(privateFiles::read("../../out", 2));
    // Taken literally from the files folder in "my data", the name would lead to this path.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/out"));
    EXPECT_TRUE(privateFiles::remove("../../out"));
    EXPECT_FALSE(privateFiles::exists("../../out"));
}

TEST_F(PrivateFilesTest, ALinkedFolderOrFileIsNeitherReadNorWritten) {
    namespace fs = std::filesystem;
    const std::string outside = folder.path() + "/outside";
    test::putFile(outside + "/card.so", "not ours");
    // The first pass puts a link in place of the whole files folder, the second in place of the
    // one file.
    for (const std::string& link :
         {context.dataFolder() + "/files", privateFiles::pathOf("card.so")}) {
        // Removes the link of the pass before without following it, so the outside file survives
        // for the second pass.
        fs::remove_all(context.dataFolder());
        fs::create_directories(fs::path(link).parent_path());
        fs::create_symlink(link.ends_with(".so") ? outside + "/card.so" : outside, link);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(privateFiles::exists("card.so"));
        EXPECT_FALSE(privateFiles::read("card.so"));
        EXPECT_FALSE(privateFiles::write("card.so", "ours"));
        EXPECT_FALSE(privateFiles::remove("card.so"));
        EXPECT_FALSE(privateFiles::moveToTrash("card.so"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("symbolic link"));
        EXPECT_EQ(contentsOf(outside + "/card.so"), "not ours") << link;
    }
}

TEST_F(PrivateFilesTest, TheTrashKeepsEveryVersionAndWhereItCameFrom) {
    for (const char* version : {"first", "second"}) {
        privateFiles::write("card.so", version);
        EXPECT_TRUE(privateFiles::moveToTrash("card.so"));
    }
    // The file went to the trash in the last pass, so there is nothing left to move.
    EXPECT_FALSE(privateFiles::moveToTrash("card.so"));
    const std::string trash = context.dataFolder() + "/Trash";
    EXPECT_EQ(contentsOf(trash + "/files/card.so"), "first");
    EXPECT_EQ(contentsOf(trash + "/files/card.so_"), "second");
    // The info file goes by the name in the trash, with its underscore, while Path keeps the name
    // the file had before.
    EXPECT_THAT(contentsOf(trash + "/info/card.so_.trashinfo"),
                testing::MatchesRegex("\\[Trash Info]\nPath=/.*/my%20data/files/card.so\n"
                                      "DeletionDate=[-0-9]{10}T[:0-9]{8}\n"));
}

TEST_F(PrivateFilesTest, OnlyOneCopyHoldsTheDataFolder) {
    {
        const DataFolderLock first(context.dataFolder());
        EXPECT_FALSE(first.isHeldByAnother());
        // This second lock is a temporary that ends with its statement; only first holds the
        // folder until the block closes.
        EXPECT_TRUE(DataFolderLock(context.dataFolder()).isHeldByAnother());
    }
    EXPECT_FALSE(DataFolderLock(context.dataFolder()).isHeldByAnother());
}

} // namespace
} // namespace tv
