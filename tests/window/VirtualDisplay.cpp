/*
 * Starts Xvfb, talks to it over one Xlib connection, and gives the tests the window's id, its
 * picture and ways to send it input. The constructor reads the display number from the server's
 * output, and both the connection and the xdotool commands use it. window() is asked afresh for
 * each picture, command and close request, so no id is kept that could go stale.
 */
#include "VirtualDisplay.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <sstream>

namespace tv::test {
namespace {

// The server prints its number once it listens, perhaps among warnings.
std::string numberIn(const std::string& output) {
    std::istringstream lines(output);
    // A last line without its line break sets eof and is passed over, as it may be half written:
    // "12" gives nothing yet, "12" with a line break gives 12.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) {
            return line;
        }
    }
    return "";
}

} // namespace

struct VirtualDisplay::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display;
};

VirtualDisplay::VirtualDisplay(ScreenSize size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"}) {
    // A server that quits ends the wait at once, and does not cost the full 90 seconds.
    eventually([&] { return !server_.isRunning() || !numberIn(server_.output()).empty(); });
    const std::string name = ":" + numberIn(server_.output());
    variable_ = "DISPLAY=" + name;
    connection_.reset(new Connection{{XOpenDisplay(name.c_str()), XCloseDisplay}});
    if (!connection_->display) {
        throw std::runtime_error("Xvfb has not started: " + server_.output());
    }
    // A window may go, or change its size, between two requests.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// Connection is complete only here. Members go in reverse order, so the connection closes before
// the server stops; Xlib ends the whole process when it loses its server.
VirtualDisplay::~VirtualDisplay() = default;

unsigned long VirtualDisplay::window() const {
    Display* display = connection_->display.get();
    Window above = None;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &above, &above, &windows, &count);
    const std::unique_ptr<Window, int (*)(void*)> held(windows, XFree);
    // No children means a null list and a count of 0, and the search then ends with None.
    const Window* shown = std::find_if(windows, windows + count, [&](Window window) {
        XWindowAttributes state{};
        return XGetWindowAttributes(display, window, &state) && state.map_state == IsViewable;
    });
    return shown != windows + count ? *shown : None;
}

Image VirtualDisplay::picture() const {
    Display* display = connection_->display.get();
    const Window shown = window();
    XWindowAttributes state{};
    XImage* image = shown != None && XGetWindowAttributes(display, shown, &state)
                        ? XGetImage(display, shown, 0, 0, state.width, state.height, ~0UL, ZPixmap)
                        : nullptr;
    if (image == nullptr) {
        return {};
    }
    Image picture(image->width, image->height);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
    // At depth 24 the top byte carries no colour, so it is set to opaque: 0x00336699 becomes
    // 0xff336699.
    std::transform(pixels, pixels + picture.pixels.size(), picture.pixels.begin(),
                   [](std::uint32_t pixel) { return pixel | 0xff000000; });
    XDestroyImage(image);
    return picture;
}

void VirtualDisplay::xdotool(std::vector<std::string> words) const {
    std::ranges::replace(words, std::string("%1"), std::to_string(window()));
    words.insert(words.begin(), {"env", variable_, "LC_ALL=C.UTF-8", "xdotool"});
    run(words);
}

void VirtualDisplay::askWindowToClose() const {
    Display* display = connection_->display.get();
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window(),
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty mask the event goes to the client that made the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Without this the request could stay in Xlib's buffer.
    XSync(display, False);
}

void VirtualDisplay::takeFocusAway() const {
    XSetInputFocus(connection_->display.get(), None, RevertToNone, CurrentTime);
    XSync(connection_->display.get(), False);
}

} // namespace tv::test
