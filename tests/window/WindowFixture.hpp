#pragma once

#include "Likeness.hpp"
#include "VirtualDisplay.hpp"
#include "tools/drive/Driver.hpp"

#include <gmock/gmock.h>

namespace tv::test {

// The installed game in a real window, on a machine without a sound card. A headless twin gets the
// same input, and so tells where to click and what the window must show then.
struct WindowFixture : testing::Test {
    WindowFixture();

    // The installed program with these arguments, as a command for a Process.
    std::vector<std::string> command(const std::vector<std::string>& arguments) const;
    // Opens a display, and the game's window on it.
    void launch(ScreenSize screen, const std::vector<std::string>& arguments);
    // Starts the twin afresh, and takes it to the intro.
    void startTwin(ScreenSize size);

    // Each of these is done to both.
    void tap(const Driver::Target& target);
    void pressEscape();

    // Waits until the window shows what the twin does, and throws if it never will. The window's
    // picture is kept under this name in the build folder, in tests/window/.
    void expectScreen(const std::string& name, double likeness = 0.85);
    // The same for what shows only for a while under a held finger, which it then lifts.
    void expectScreenWhileHolding(Point point, const std::string& name, double likeness);

    TemporaryFolder folder;
    const std::string dataFolder = folder.path() + "/home/tuvalyn";
    std::optional<VirtualDisplay> display;
    std::optional<Process> game;
    std::optional<Driver> twin;

private:
    void pressInWindow(Point point);
    void learnTwinsScreen();
    void awaitScreen(const std::string& name, double likeness);

    Likeness expected_;
};

} // namespace tv::test
