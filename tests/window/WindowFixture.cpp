/*
 * Installs the game for each test, runs it on a virtual display, and steers it together with a
 * headless twin. Input goes to the twin first and then to the window; learnTwinsScreen() turns the
 * twin's pictures into expected_, and awaitScreen() polls the window until it is like that. tap()
 * relies on expected_ too, so a screen should be expected before something on it is tapped.
 */
#include "WindowFixture.hpp"

#include "runtime/render/Renderer.hpp"
#include "tests/support/Files.hpp"

namespace tv::test {

WindowFixture::WindowFixture() {
    run({CMAKE_PROGRAM, "--install", buildPath(""), "--prefix", folder.path() + "/installed"});
}

std::vector<std::string> WindowFixture::command(const std::vector<std::string>& arguments) const {
    // Only these variables reach the game, so without a display it gets no DISPLAY at all.
    std::vector<std::string> words{
        "env",          "--ignore-environment", "XDG_DATA_HOME=" + folder.path() + "/home",
        "LANG=C.UTF-8", "ALSOFT_DRIVERS=alsa",  "ALSA_CONFIG_PATH=/dev/null"};
    if (display) {
        words.push_back(display->variable());
    }
    words.push_back(folder.path() + "/installed/bin/tuvalyn");
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

void WindowFixture::launch(ScreenSize screen, const std::vector<std::string>& arguments) {
    if (!display) {
        display.emplace(screen);
    }
    // The window of an earlier game must be gone, or hasDrawn() would take it for the new one.
    eventually([&] { return display->window() == 0; });
    game.emplace(command(arguments));
    const auto hasDrawn = [&] {
        const Image picture = display->picture();
        return picture.width > 0 && picture.at(picture.width / 2, picture.height / 2) != 0xff000000;
    };
    // A game that quits ends the wait too, and the second isRunning() tells this from success.
    if (!eventually([&] { return !game->isRunning() || hasDrawn(); }) || !game->isRunning()) {
        throw std::runtime_error("the game shows nothing: " + game->output());
    }
}

void WindowFixture::startTwin(ScreenSize size) {
    twin.emplace(DriverOptions{.size = size}).until("tap_click");
}

void WindowFixture::tap(const Driver::Target& target) {
    const Point point = twin->pointOf(target);
    const Point pixel = twin->engine().stageToScreen().apply(point);
    // A button may be the last thing to arrive on its screen.
    const PixelBox around = PixelBox::around(Rect{pixel.x, pixel.y, 0, 0}.inflated(20));
    // Where nothing stands still around the point, the likeness is 1 and there is no wait.
    eventually([&] { return expected_.of(display->picture(), around) > 0.7; });
    twin->tap(point);
    pressInWindow(point);
    display->xdotool({"mouseup", "1"});
}

void WindowFixture::pressInWindow(Point point) {
    const Point pixel = twin->engine().stageToScreen().apply(point);
    display->xdotool({"mousemove", "--window", "%1", std::to_string(std::lround(pixel.x)),
                      std::to_string(std::lround(pixel.y)), "mousedown", "1"});
}

void WindowFixture::pressEscape() {
    twin->key(Key::Back);
    display->xdotool({"key", "Escape"});
}

void WindowFixture::expectScreen(const std::string& name, double likeness) {
    learnTwinsScreen();
    awaitScreen(name, likeness);
}

// The twin goes first, for on a slow machine its pictures take longer than the moment lasts.
void WindowFixture::expectScreenWhileHolding(Point point, const std::string& name,
                                             double likeness) {
    twin->press(point);
    learnTwinsScreen();
    twin->release();
    pressInWindow(point);
    awaitScreen(name, likeness);
    display->xdotool({"mouseup", "1"});
}

void WindowFixture::learnTwinsScreen() {
    twin->wait(800);
    std::vector<Image> moments;
    // The pictures are taken 0, 130, 420 and 890 ms after the first wait. Uneven gaps make it
    // unlikely that a looping animation is caught in the same phase each time and passes for
    // still.
    for (const double gapMs : {130, 290, 470, 0}) {
        moments.push_back(Renderer::screenshot(twin->engine()));
        twin->wait(gapMs);
    }
    // The old expectation serves as the state before, so what is new is judged against the last
    // screen learnt.
    expected_ = Likeness(moments, expected_);
}

void WindowFixture::awaitScreen(const std::string& name, double likeness) {
    Image picture;
    double best = 0;
    eventually([&] {
        picture = display->picture();
        best = std::max(best, expected_.of(picture));
        // The wait stops at the first picture that is good enough, so that is the one saved; after
        // a failure it is the last one seen.
        return best >= likeness || !game->isRunning();
    });
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string file = buildPath("tests/window/" + test + "-" + name + ".png");
    if (picture.width > 0) {
        putFile(file, picture.toPng());
    }
    if (best < likeness) {
        throw std::runtime_error(file + " is at best " + std::to_string(best) +
                                 " like what it should be. The game says: " + game->output());
    }
}

} // namespace tv::test
