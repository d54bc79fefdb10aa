/*
 * Turns the command line into window and game options, then plays until runInWindow returns. An
 * exception on the way, such as one for a bad settings file, ends up in main, which logs it and
 * exits with 1.
 */
#include "app/Game.hpp"
#include "platform/desktop/DesktopLoop.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/storage/DataFolderLock.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

using namespace tv;

// Draws a square around the clip's centre, so that the longer side fills the icon and nothing is
// stretched. A box of 64 by 50 gives a side of 64 and a scale of 2, hence 128 pixels. The box must
// not be empty, because side is a divisor.
Image windowIcon() {
    const Ref<MovieClip> heart = makeClip("logoHeart");
    const Rect box = heart->localBounds();
    const double side = std::max(box.width, box.height);
    return drawToImage(*heart, Rect{box.center().x, box.center().y, 0, 0}.inflated(side / 2),
                       128 / side);
}

// The order of the locals matters, as they are destroyed in reverse: the game goes before the
// engine it uses, and the lock is let go last.
int play(const std::string& dataFolder, const WindowOptions& window, const GameOptions& options) {
    const DataFolderLock lock(dataFolder);
    if (lock.isHeldByAnother()) {
        logWarning("Tuvalyn is already running with the data folder " + dataFolder);
        return 1;
    }
    DesktopPlatform platform(window);
    Engine engine(platform, {dataFolder, std::random_device()()});
    const Game game(engine, options);
    platform.setIcon(windowIcon());
    runInWindow(engine, platform);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the options are declared, because capture_default_str takes the value it finds
    // then for the help text.
    std::string dataFolder = userDataHome() + "/tuvalyn";
    std::string size;
    bool offline = false;
    WindowOptions window;
    GameOptions options;

    CLI::App app("Tuvalyn: short romance games. The mouse is your finger; Escape goes back.",
                 "tuvalyn");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--size", size, "The window's size, such as 1440x1080")->type_name("WxH");
    app.add_option("--lang", window.language,
                   "en, fr, it, es, de, pt or in-ID; the locale's by default")
        ->type_name("TAG");
    app.add_option("--data", dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--settings", options.settingsFile, "Settings to read on top of the defaults")
        ->type_name("FILE");
    app.add_flag("--offline", offline, "Start no back end and make no request");
    app.add_option("--invoke", options.invocation,
                   "Start as a notification would: its reason and arguments");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    // The bundled server takes a bounded share of the descriptors; the more there are, the larger
    // the game's reserve.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // the game runs on with the old limit.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    try {
        options.online = !offline;
        if (!size.empty()) {
            window.size = ScreenSize::parse(size);
        }
        return play(dataFolder, window, options);
    } catch (const std::exception& error) {
        logWarning(error.what());
        return 1;
    }
}
