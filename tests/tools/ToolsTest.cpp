/*
 * Runs the built command-line tools through the shell and judges them by exit status, printed text
 * and the files they write. Each test has its own temporary folder; run() changes into it, feeds
 * the input from a file named in and catches standard output in one named out, which file() reads
 * back. The next run overwrites out, and standard error is kept only if the command redirects it.
 */
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/render/Image.hpp"
#include "tests/support/Files.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace tv::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct ToolsTest : testing::Test {
    // Runs a program of the build in the scratch folder, and gives its exit status.
    int run(const std::string& command, const std::string& input = "") {
        putFile(folder.path() + "/in", input);
        // The quotes close before the slash, so the shell still splits the command into the
        // program and its arguments.
        const std::string line =
            "cd '" + folder.path() + "' && '" + buildPath("bin") + "'/" + command + " <in >out";
        return WEXITSTATUS(std::system(line.c_str()));
    }
    std::string file(const std::string& name) const {
        return contentsOf(folder.path() + "/" + name);
    }

    TemporaryFolder folder;
};

// Other tests may be driving the game at the same time, in folders that they hold locked.
std::set<std::filesystem::path> abandonedScratches() {
    std::set<std::filesystem::path> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
        if (!entry.path().filename().string().starts_with("tuvalyn-drive-")) {
            continue;
        }
        const int lock = open((entry.path() / ".in-use").c_str(), O_RDONLY | O_CLOEXEC);
        // A lock that is granted at once means that no run holds the folder. Closing the file
        // gives the lock up again, so the look itself does not make a folder seem in use.
        if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) {
            found.insert(entry.path());
        }
        close(lock);
    }
    return found;
}

TEST_F(ToolsTest, TheDriverClearsAwayTheScratchOfAKilledRun) {
    // The sleep keeps the driver's input open for 3 s, so that it does not run out before the kill
    // after 2 s.
    const std::string killed = "(echo 'wait 1000'; sleep 3) | timeout -s KILL 2 '" +
                               buildPath("bin") + "/tuvalyn-drive' >/dev/null";
    ASSERT_NE(std::system(killed.c_str()), 0);
    // Its scratch is left, unless a run of another test has cleared it away already.
    ASSERT_EQ(run("tuvalyn-drive"), 0);
    EXPECT_THAT(abandonedScratches(), testing::IsEmpty());
}

TEST_F(ToolsTest, TheDriverAnswersEachCommandAndRepeatsItself) {
    const std::string script = "until tap_click\ntap 512,400\ntap levelSelect.right_btn\nwait 300\n"
                               "tree\nshot a.png\nkey down\n";
    ASSERT_EQ(run("tuvalyn-drive --seed 7 --lang de --size 800x450", script), 0);
    const std::string output = file("out");
    const std::string picture = file("a.png");
    // Events stand before the ok of the command that caused them. The first ok answers until, the
    // analytics line and the second ok the first tap, the next two the second tap and the wait;
    // then the tree begins.
    EXPECT_THAT(output, HasSubstr("ok\nanalytics Start Game|Tap|\nok\nok\nok\nnode "));
    EXPECT_THAT(output,
                ContainsRegex("\nnode [a-zA-Z_.]+name_6 frame=[0-9]+ label= box=[0-9,]+ text=\n"));
    EXPECT_THAT(output, HasSubstr("ok\nstage FEEDBACK\n"));
    EXPECT_EQ(Image::fromPng(picture).value().width, 800);

    ASSERT_EQ(run("tuvalyn-drive --seed 7 --lang de --size 800x450", script), 0);
    EXPECT_EQ(file("out"), output);
    // Compared within EXPECT_TRUE, so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(file("a.png") == picture);
}

TEST_F(ToolsTest, TheDriverGoesOnAfterAnErrorAndThenFails) {
    EXPECT_EQ(
        run("tuvalyn-drive", "dance\nwait soon\ntap nobody\nuntil nobody 10\nanswer 1\nwait 1\n"),
        1);
    // The first five commands each give an error, the first perhaps after an analytics line. The
    // last still gets its ok, though the exit status is 1.
    EXPECT_THAT(file("out"), ContainsRegex("^((analytics [^\n]+\n)?error [^\n]+\n){5}ok\n$"));
}

TEST_F(ToolsTest, TheSheetShowsAClipOrSaysThatThereIsNone) {
    ASSERT_EQ(run("tuvalyn-sheet kit kit.person a.png --frames 1,5,9 --columns 3 --box 0,0,94,50 "
                  "--scale 1"),
              0);
    // Three columns of a box 94 wide take up 282 of these pixels.
    EXPECT_EQ(Image::fromPng(file("a.png")).value().width, 294);
    EXPECT_EQ(run("tuvalyn-sheet kit nobody b.png"), 1);
}

// A red square crosses a small screen in ten frames, so the last frame shows it at its end.
TEST_F(ToolsTest, TheBenchTimesAClipOfAnyFolderAndKeepsItsLastFrame) {
    putFile(folder.path() + "/scene/art/square.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            R"(<rect width="100" height="100" fill="#ff0000"/></svg>)");
    putFile(folder.path() + "/scene/clips/scene.xml",
            R"(<library><clip id="crossing" length="10">)"
            R"(<art src="square.svg" x="1:0 10:900" y="300"/></clip></library>)");
    // The clip starts on frame 1, so nine frames on is frame 10, its last.
    ASSERT_EQ(run("tuvalyn-bench --library scene --clip crossing --frames 9 --size 512x384 "
                  "--shots shots"),
              0);
    EXPECT_THAT(file("out"), ContainsRegex("^bench crossing median_ms=[0-9.]+ p99_ms=[0-9.]+ "
                                           "max_ms=[0-9.]+ full_ms=[0-9.]+\n$"));
    const Image shot = Image::fromPng(file("shots/crossing.png")).value();
    ASSERT_EQ(shot.width, 512);
    // The stage of 1024x768 is shown at half its size.
    EXPECT_EQ(shot.at(475, 175), 0xffff0000);
    // At x = 900 and y = 300 the square covers 450 to 500 across and 150 to 200 down at half size.
    // One even step earlier, at x = 800, it would cover 400 to 450, so this point tells the last
    // frame from the one before.
    EXPECT_NE(shot.at(425, 175), 0xffff0000);

    // Three ways to go wrong: a clip that the library lacks, a folder that holds only the picture
    // from above, and no library named at all.
    EXPECT_EQ(run("tuvalyn-bench --library scene --clip nobody 2>err"), 1);
    EXPECT_EQ(run("tuvalyn-bench --library shots --clip crossing 2>err"), 1);
    EXPECT_NE(run("tuvalyn-bench --clip crossing 2>err"), 0);
}

TEST_F(ToolsTest, EveryToolAnswersHelpAndRefusesWhatItDoesNotKnow) {
    for (const std::string tool :
         {"tuvalyn-drive", "tuvalyn-sheet", "tuvalyn-monkey", "tuvalyn-bench", "tuvalyn-pictures",
          "tuvalyn-sign", "tuvalyn-record"}) {
        SCOPED_TRACE(tool);
        EXPECT_EQ(run(tool + " --help"), 0);
        EXPECT_THAT(file("out"), HasSubstr("Usage: "));
        EXPECT_NE(run(tool + " --bogus 2>err"), 0);
        EXPECT_THAT(file("err"), HasSubstr("Run with --help"));
        // A tool that took an unknown option for the name of its output would leave a file called
        // that.
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/--help") ||
                     std::filesystem::exists(folder.path() + "/--bogus"));
    }
}

} // namespace
} // namespace tv::test
