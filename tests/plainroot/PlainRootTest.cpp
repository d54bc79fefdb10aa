/*
 * Runs a chapter whose root does not use the kit's document class, by placing its module under the
 * file name of a catalogued chapter. The hub then opens it like any other and hands it that
 * chapter's record.
 */
#include "runtime/core/TemporaryFolder.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/Driver.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace tv::test {
namespace {

using testing::ElementsAre;

// The grid position of the chapter whose module the test's chapter stands in for.
constexpr int snoopetta = 0;

struct PlainRootTest : testing::Test {
    // Everything is set up in a temporary folder before the test makes its driver, which takes its
    // paths from these options.
    PlainRootTest() {
        options.dataFolder = folder.path() + "/progress";
        options.game.filesFolder = folder.path();
        options.game.modulesFolder = folder.path() + "/chapters";
        std::filesystem::copy(sourcePath("localization"), folder.path() + "/localization");
        putFile(folder.path() + "/chapters/snoopetta.so",
                contentsOf(buildPath("tests/plainroot/plainroot.so")));
    }

    TemporaryFolder folder;
    DriverOptions options;
};

TEST_F(PlainRootTest, PlaysOnFromItsFirstFrameWithTheHubsTextsAndLeavesThePauseAlone) {
    Driver driver(options);
    driver.openChapter(snoopetta);
    driver.until("playBtn", 1000);
    // The root is reached through its caption. The cast throws if the parent is no movie clip, and
    // the reference is good only until the chapter is left.
    auto& root = dynamic_cast<MovieClip&>(*driver.object("caption").parent());
    EXPECT_EQ(root.currentLabel(), "title");
    EXPECT_EQ(driver.textOf("caption"), "Snoopetta") << "the record that the hub hands over";

    driver.background();
    EXPECT_EQ(mainStage().frameRate(), defaultFrameRate) << "a plain root does not stop on a pause";
    driver.foreground();

    // Only what the tap causes should be in the list; the matcher below allows further events and
    // any order.
    driver.forgetEvents();
    driver.tap("playBtn");
    EXPECT_EQ(root.currentLabel(), "game");
    EXPECT_THAT(driver.events(),
                testing::IsSupersetOf({"usage Plain - Play|from|title", "usage Plain - Seen",
                                       "analytics Plain - Start|Tap|"}));
    driver.leaveChapter();
}

} // namespace
} // namespace tv::test
