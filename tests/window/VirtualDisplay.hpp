#pragma once

#include "Process.hpp"
#include "runtime/core/Platform.hpp"
#include "runtime/render/Image.hpp"

#include <memory>

namespace tv::test {

// An X server of our own on a free display, with no window manager and at most one window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(ScreenSize size);
    ~VirtualDisplay();

    // "DISPLAY=:7".
    const std::string& variable() const { return variable_; }
    // The window's id, or 0 while none is shown.
    unsigned long window() const;
    // What the window shows; empty while there is none.
    Image picture() const;

    // `%1` among the words stands for the window.
    void xdotool(std::vector<std::string> words) const;
    // These two do what a window manager would.
    void askWindowToClose() const;
    void takeFocusAway() const;

private:
    struct Connection;

    Process server_;
    std::string variable_;
    std::unique_ptr<Connection> connection_;
};

} // namespace tv::test
