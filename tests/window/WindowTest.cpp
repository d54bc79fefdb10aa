/*
 * Plays the installed game in a window through whole sessions, and checks how it looks, saves,
 * resizes, takes keys, ends and refuses to start. In the play tests launch() and startTwin() come
 * first, then input alternates with expectScreen(), which keeps game and twin in step and sets
 * what the next tap waits for. After the last tap the game's exit is awaited, and its stores are
 * compared with the twin's. The tests of closing and refusal use no twin.
 */
#include "WindowFixture.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

namespace tv::test {
namespace {

using testing::HasSubstr;

constexpr ScreenSize small{640, 480};

struct WindowTest : WindowFixture {
    static Value stored(const std::string& folder, const char* scope, const char* name) {
        return Value::parseJson(contentsOf(LocalStore::pathOf(folder, scope, name)))
            .value_or(nullptr);
    }

    void playFromTheIntroToAKissAndQuit(ScreenSize size, const std::string& sizeArgument) {
        launch(size, {sizeArgument, "--offline"});
        startTwin(size);
        expectScreen("01-intro");
        tap("tap_click");
        expectScreen("02-grid");
        tap("name_2");
        expectScreen("03-title");
        tap("playBtn");
        expectScreen("04-levels");
        tap("level_1");
        expectScreen("05-briefing");
        tap("start_btn");
        expectScreen("06-hint");
        tap(Point{512, 600});
        expectScreen("07-warning", 0.6);
        expectScreenWhileHolding({512, 600}, "08-kiss", 0.6);
        pressEscape();
        expectScreen("09-question", 0.7);
        tap("alertButton2");
        expectScreen("10-grid");
        pressEscape();
        expectScreen("11-intro");
        pressEscape();
        expectScreen("12-exit");
        tap("yes_exit");

        // This also waits for the end, so the stores read below are final.
        EXPECT_EQ(game->exitStatus(), 0);
        // The whole output must match, so one more warning fails the test. The silence comes from
        // command(), which leaves ALSA without a configuration.
        EXPECT_EQ(game->output(), "tuvalyn: there is no sound card; the game will be silent\n");
        for (const auto& [scope, name] : {std::pair("hub", "LevelData"), {"dozelip", "1111"}}) {
            const Value store = stored(dataFolder, scope, name);
            // Without this, two empty stores would pass as equal.
            EXPECT_GT(store.size(), 0) << name;
            EXPECT_EQ(store.toJson(), stored(twin->engine().dataFolder(), scope, name).toJson());
        }
    }

    // Turns the grid to the page that holds this position, in both.
    void turnTo(int position, const std::string& name) {
        // Six tiles to a page, and pages count from 1: position 5 is on page 1, 6 on page 2 and 12
        // on page 3.
        const int page = position / 6 + 1;
        while (twin->clip("page_nav").currentFrame() != page) {
            tap(twin->clip("page_nav").currentFrame() < page ? "right_btn" : "left_btn");
            expectScreen(name + "-page-" + std::to_string(twin->clip("page_nav").currentFrame()));
        }
    }

    void leaveTheChapter(const std::string& name) {
        pressEscape();
        expectScreen(name + "-question", 0.7);
        tap("alertButton2");
        expectScreen(name + "-grid");
    }

    // Into a level of a timeline-kit chapter (Dorkbolt) and of a screen-kit one (Flaskflirt),
    // with a tap on each level's own button, and out again.
    void playIntoALevelOfEachKitAndQuit(ScreenSize size, const std::string& sizeArgument) {
        launch(size, {sizeArgument, "--offline"});
        startTwin(size);
        expectScreen("01-intro");
        tap("tap_click");
        expectScreen("02-grid");
        turnTo(6, "02");
        tap("name_6");
        expectScreen("03-dorkbolt-title");
        tap("startgame_btn");
        expectScreen("04-dorkbolt-levels");
        tap("level_1");
        expectScreen("05-dorkbolt-tutorial", 0.7);
        tap("tut_Next");
        expectScreen("06-dorkbolt-next-page", 0.7);
        leaveTheChapter("07-dorkbolt");
        turnTo(12, "07");
        tap("name_12");
        expectScreen("08-flaskflirt-title");
        tap("playBtn");
        expectScreen("09-flaskflirt-levels");
        tap("btn_0");
        // The twin first runs on until this button is there; otherwise its pictures could be taken
        // before the prompt.
        twin->until("PlayagnBtn");
        expectScreen("10-flaskflirt-prompt", 0.6);
        tap("PlayagnBtn");
        expectScreen("11-flaskflirt-ride", 0.6);
        leaveTheChapter("12-flaskflirt");
        pressEscape();
        expectScreen("13-intro");
        pressEscape();
        expectScreen("14-exit");
        tap("yes_exit");

        EXPECT_EQ(game->exitStatus(), 0);
        for (const auto& [scope, name] :
             {std::pair("hub", "LevelData"), {"dorkbolt", "1343"}, {"flaskflirt", "Flaskflirt"}}) {
            const Value store = stored(dataFolder, scope, name);
            EXPECT_GT(store.size(), 0) << name;
            EXPECT_EQ(store.toJson(), stored(twin->engine().dataFolder(), scope, name).toJson());
        }
    }

    void expectRefusal(const std::vector<std::string>& arguments, const std::string& reason) {
        Process refused(command(arguments));
        // A death by signal gives a negative number and a program that never ends gives nothing.
        // Neither is greater than 0, so only an error exit of the program's own counts.
        EXPECT_GT(refused.exitStatus(), 0) << reason;
        EXPECT_THAT(refused.output(), HasSubstr(reason));
    }
};

TEST_F(WindowTest, PlaysAt1024x768) {
    playFromTheIntroToAKissAndQuit({1024, 768}, "--size=1024x768");
}

TEST_F(WindowTest, PlaysAt1920x1080) {
    playFromTheIntroToAKissAndQuit({1920, 1080}, "--fullscreen");
}

TEST_F(WindowTest, PlaysIntoALevelOfEachKitAt1024x768) {
    playIntoALevelOfEachKitAndQuit({1024, 768}, "--size=1024x768");
}

TEST_F(WindowTest, PlaysIntoALevelOfEachKitAt1920x1080) {
    playIntoALevelOfEachKitAndQuit({1920, 1080}, "--fullscreen");
}

TEST_F(WindowTest, StaysSharpAndClickableWhenResized) {
    constexpr ScreenSize large{1280, 960};
    launch(large, {"--size=640x480", "--offline"});
    display->xdotool({"windowmove", "%1", "0", "0", "windowsize", "%1", "1280", "960"});
    // The twin starts at the large size, so the window must look and take clicks as if it had been
    // opened that large.
    startTwin(large);
    expectScreen("1-intro");
    tap("tap_click");
    // 0.99 and not the default 0.85, since a stretched small picture would still be much like the
    // right one.
    expectScreen("2-grid", 0.99);
    tap("right_btn");
    expectScreen("3-next-page");
}

TEST_F(WindowTest, ShowsTheHubsBackdropBesideTheStageWhenMadeWider) {
    launch({1280, 480}, {"--size=640x480", "--offline"});
    startTwin(small);
    expectScreen("1-intro");
    tap("tap_click");
    expectScreen("2-grid");
    display->xdotool({"windowmove", "%1", "0", "0", "windowsize", "%1", "1280", "480"});
    // Where nothing is drawn, a band is of one flat colour.
    Image picture;
    // With a stage 640 wide in the middle, the bands are columns 0 to 319 and 960 to 1279; the
    // outer edge and the middle of each are looked at. The width is checked first, since column
    // 1279 does not exist before the resize.
    const auto bandsShowScenery = [&] {
        picture = display->picture();
        return picture.width == 1280 &&
               std::ranges::all_of(std::array{0, 159, 1120, 1279}, [&](int x) {
                   std::set<std::uint32_t> colours;
                   for (int y = 0; y < picture.height; ++y) {
                       colours.insert(picture.at(x, y));
                   }
                   return colours.size() > 1;
               });
    };
    // An EXPECT lets the test go on, so the picture is saved after a failure too.
    EXPECT_TRUE(eventually(bandsShowScenery));
    putFile(buildPath("tests/window/ShowsTheHubsBackdropBesideTheStageWhenMadeWider-3-wider.png"),
            picture.toPng());
}

TEST_F(WindowTest, TakesTypingAndStandsStillWithoutTheFocus) {
    launch(small, {"--size=640x480", "--offline"});
    startTwin(small);
    expectScreen("1-intro");
    int step = 1;
    for (const std::string button : {"tap_click", "name_3", "playBtn", "mc_0"}) {
        tap(button);
        expectScreen(std::to_string(++step) + "-after-" + button);
    }
    // The field must drop the space and the digit: "Zoey" loses its y to BackSpace, then its Z to
    // Delete at the front, and J makes it "Joe", which the twin types directly.
    display->xdotool({"type", "--delay", "0", "Zo 9ey"});
    display->xdotool({"key", "BackSpace", "Home", "Delete", "J"});
    twin->type("Joe");
    tap("next_btn");
    expectScreen("6-named");
    EXPECT_THAT(contentsOf(LocalStore::pathOf(dataFolder, "quickwoo", "Tiptoad")),
                HasSubstr("\"Joe\""));

    pressEscape();
    expectScreen("7-question");
    const auto moves = [&] {
        const Image before = display->picture();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return display->picture() != before;
    };
    // Motion is proved first, or the stillness below would prove nothing.
    EXPECT_TRUE(eventually(moves));
    display->takeFocusAway();
    // Two still half seconds in a row, so that one short pause is not enough.
    EXPECT_TRUE(eventually([&] { return !moves() && !moves(); }));
    tap("alertButton2");
    expectScreen("8-grid");
}

TEST_F(WindowTest, WritesWhatIsUnwrittenWhenItIsClosedOrToldToEnd) {
    // 0 stands for closing the window; the rest are sent as signals.
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // A file in place of the stores' folder keeps all from being written until the end.
        std::filesystem::remove_all(dataFolder);
        putFile(dataFolder + "/stores", "");
        launch(small, {});
        // With the file out of the way, the stores can be written at the end.
        std::filesystem::remove(dataFolder + "/stores");
        signal == 0 ? display->askWindowToClose() : game->signal(signal);
        // A signal that simply killed the game would give a negative number here.
        EXPECT_EQ(game->exitStatus(), 0) << game->output();
        EXPECT_EQ(stored(dataFolder, "hub", "LevelData")["chapterData"].size(), 21);
    }
}

TEST_F(WindowTest, SaysWhyItWillNotStart) {
    Process help(command({"--help"}));
    EXPECT_EQ(help.exitStatus(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--fullscreen"));
    expectRefusal({"--dance"}, "--dance");
    expectRefusal({"--size=0x9"}, "0x9");
    // This must come before launch(), for from then on command() passes a DISPLAY.
    expectRefusal({}, "there is no display");

    launch(small, {});
    expectRefusal({}, "already running");
    const std::string settings = folder.path() + "/own.conf";
    // A data folder of its own gets this one past the refusal above, as far as its settings.
    const std::vector<std::string> apart{"--data", folder.path(), "--settings", settings};
    expectRefusal(apart, "cannot read the settings file");
    putFile(settings, "backEndHost = ftp://example.org\n");
    expectRefusal(apart, "backEndHost");
    EXPECT_TRUE(game->isRunning());
}

} // namespace
} // namespace tv::test
