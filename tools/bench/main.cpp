// Plays each chapter's busiest scene with real drawing, and prints how long it all takes.
#include "Screen.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "tools/drive/Apart.hpp"
#include "tools/drive/BuiltChapters.hpp"
#include "tools/drive/Commands.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <list>

namespace {

using namespace tv;
using namespace tv::bench;

struct Options {
    ScreenSize size = screenSize;
    std::string shotFolder;
    double reportAboveMs = 1e9;
};

Options options;

// The picture of the measurement's last frame, as `NAME.png` in the folder that was asked for.
void keepShot(const Screen& screen, const std::string& name) {
    if (options.shotFolder.empty()) {
        return;
    }
    std::filesystem::create_directories(options.shotFolder);
    const std::string path = options.shotFolder + "/" + name + ".png";
    std::ofstream file(path, std::ios::binary);
    if (!(file << screen.picture().toPng()).flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

void printFrames(const std::string& name, const Timings& frames, const Screen& screen) {
    std::printf("bench %s median_ms=%.2f p99_ms=%.2f max_ms=%.2f full_ms=%.2f", name.c_str(),
                frames.quantile(0.5), frames.quantile(0.99), frames.quantile(1),
                screen.repaints().quantile(0.5));
}

// "VmHWM" is the most that the process has held, "VmRSS" what it holds now.
double megabytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == figure + ":" && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("the kernel does not tell " + figure);
}

// From the tap on the tile to the chapter's first picture.
double timeOpening(Driver& driver, Screen& screen, int position) {
    const std::string tile = driver.turnToTile(position);
    driver.wait(1000);
    const double start = realTime();
    const double virtualStart = driver.engine().now();
    driver.tap(tile);
    screen.draw();
    driver.until("gameContainer");
    driver.step();
    // In a window the waits for those ticks are real, and the work is done during them at best.
    return realTime() - start + (driver.engine().now() - virtualStart);
}

// The script is `chapter N`, the way to the scene, the line `# measure`, and the play.
void benchChapter(const BuiltChapter& chapter) {
    const TemporaryFolder data;
    chapter.unlockIn(data.path());
    Driver driver({.dataFolder = data.path(), .size = options.size, .game = {.online = true}});
    Screen screen(driver, options.size);
    screen.reportAboveMs = options.reportAboveMs;
    double openMs = 0;
    double screenMs = 0;
    std::ifstream script(chapter.testFile("busiest.drive"));
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("chapter ")) {
            openMs = timeOpening(driver, screen, chapter.position);
            screen.takeFrames();
        } else if (line == "# measure") {
            driver.step();
            screenMs = screen.takeFrames().quantile(1);
            screen.alsoRepaintEvery(5);
        } else {
            runCommand(driver, line, std::cout);
        }
    }
    if (screen.repaints().values.empty()) {
        throw std::runtime_error(chapter.testFile("busiest.drive") + " measures nothing");
    }
    printFrames(chapter.name, screen.takeFrames(), screen);
    std::printf(" open_ms=%.0f rss_mb=%.0f\n", openMs, megabytes("VmHWM"));
    keepShot(screen, chapter.name);
    std::printf("screens %s slowest_change_ms=%.0f\n", chapter.name.c_str(), screenMs);
}

// The splash, the intro and every page of the grid, each looked at for half a second.
void benchHub() {
    constexpr int lastPosition = 20;
    const double start = realTime();
    Driver driver({.size = options.size, .game = {.online = true}});
    Screen screen(driver, options.size);
    screen.reportAboveMs = options.reportAboveMs;
    screen.draw();
    const double splashMs = realTime() - start;
    screen.takeFrames();
    driver.until("tap_click");
    driver.wait(500);
    for (int position = 0; position <= lastPosition; ++position) {
        driver.turnToTile(position);
        driver.wait(100);
    }
    std::printf("screens hub slowest_change_ms=%.0f splash_ms=%.0f\n",
                screen.takeFrames().quantile(1), splashMs);
}

void benchReopening(const std::vector<BuiltChapter>& chapters, int visits) {
    Driver driver({.size = options.size});
    Image pixels(options.size.width, options.size.height);
    Renderer renderer(driver.engine());
    const auto visit = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            driver.openChapter(chapters[i % chapters.size()].position);
            renderer.render(pixels.canvas());
            driver.leaveChapter();
            renderer.render(pixels.canvas());
            driver.forgetEvents();
        }
        return megabytes("VmRSS");
    };
    const double warm = visit(2 * chapters.size());
    std::printf("reopen visits=%d growth_mb=%.1f\n", visits, visit(visits) - warm);
}

void addFiles(const std::filesystem::path& folder, const std::string& prefix) {
    static std::list<std::string> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::string bytes = readFile(entry.path()).value();
            appScope().resources().add(prefix + std::filesystem::relative(entry, folder).string(),
                                       kept.emplace_back(std::move(bytes)));
        }
    }
}

// One clip of a folder with art/ and clips/, alone on the stage, every frame of it drawn in turn
// on one thread: the same scene on any runtime gives times that can be set side by side.
void benchClip(const std::string& library, const std::string& id, int frames) {
    limitPaintThreads(1);
    HeadlessPlatform platform("en", options.size.width, options.size.height);
    Engine engine(platform, {});
    for (const std::string part : {"art", "clips"}) {
        const std::filesystem::path folder = std::filesystem::path(library) / part;
        if (!std::filesystem::is_directory(folder)) {
            throw std::runtime_error(folder.string() + " is not a folder");
        }
        addFiles(folder, part + "/");
    }
    clipLibrary().leaveOutCode();
    engine.stage().addChild(makeClip(id));
    if (engine.faultCount() > 0) {
        throw std::runtime_error("the clip " + id + " cannot be made");
    }
    Screen screen(engine, options.size);
    screen.reportAboveMs = options.reportAboveMs;
    // The first picture draws all the art at once, as opening a scene does.
    screen.draw();
    screen.takeFrames();
    screen.alsoRepaintEvery(5);
    for (int frame = 0; frame < frames; ++frame) {
        engine.advanceTo(engine.nextFrameTime().value());
        screen.draw();
    }
    printFrames(id, screen.takeFrames(), screen);
    std::printf("\n");
    keepShot(screen, id);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    int visits = 100;
    std::string library;
    std::string clip;
    int frames = 240;
    std::string size;
    CLI::App app("Times each chapter's busiest scene at 1440x1080 unless told otherwise, drawn as "
                 "in a window: spare time after each frame is used as a window uses it.");
    app.add_option("chapters", names, "Only these; all that are built by default");
    app.add_option("--visits", visits, "How often to open and leave chapters, watching the memory");
    app.add_option("--list-above", options.reportAboveMs,
                   "List the frames that take more milliseconds");
    app.add_option("--size", size, "Of the screen, such as 3840x2160");
    app.add_option("--shots", options.shotFolder,
                   "Keep the last frame of each measurement there, as NAME.png");
    auto* libraryOption = app.add_option("--library", library,
                                         "Time one clip of this folder of art/ and clips/ instead");
    app.add_option("--clip", clip, "The clip's id")->needs(libraryOption);
    app.add_option("--frames", frames, "How many of its frames")->needs(libraryOption);
    libraryOption->needs("--clip");
    CLI11_PARSE(app, argc, argv);
    if (!size.empty()) {
        options.size = ScreenSize::parse(size);
    }
    if (!library.empty()) {
        return runApart([&] { benchClip(library, clip, std::max(frames, 5)); }) ? 0 : 1;
    }

    std::vector<BuiltChapter> chapters = builtChapters();
    std::erase_if(chapters, [&](const BuiltChapter& chapter) {
        return !names.empty() && std::ranges::count(names, chapter.name) == 0;
    });
    if (chapters.empty()) {
        logWarning("no such chapter is built");
        return 1;
    }
    // A process of its own gives each measurement cold caches and a peak of its own.
    bool allWell = runApart(benchHub);
    for (const BuiltChapter& chapter : chapters) {
        allWell = runApart([&] { benchChapter(chapter); }) && allWell;
    }
    if (visits > 0) {
        allWell = runApart([&] { benchReopening(chapters, visits); }) && allWell;
    }
    return allWell ? 0 : 1;
}
