/*
 * Opens the SDL window, describes the device from what the system tells, and passes requests for
 * the browser, the screen saver and the icon on to SDL. The constructor's order matters: hints
 * come before what reads them, and SDL must be up before the display is measured. Its failures go
 * through failToOpen(), which shuts SDL down itself, since no destructor runs for an object whose
 * constructor throws.
 */
#include "platform/desktop/DesktopPlatform.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/render/Image.hpp"

#include <SDL.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/utsname.h>

namespace tv {
namespace {

// The first variable that is set and not empty wins. A list such as "de:fr" gives "de", while
// "de_DE.UTF-8" is handed on whole.
std::string localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != 0) {
            const std::string list = value;
            return list.substr(0, list.find(':'));
        }
    }
    return "en";
}

ScreenSize sizeFor(const WindowOptions& options) {
    // These values serve if SDL cannot measure the display.
    SDL_Rect display{0, 0, 1024, 768};
    if (options.fullscreen) {
        SDL_GetDisplayBounds(0, &display);
        return {display.w, display.h};
    }
    SDL_GetDisplayUsableBounds(0, &display);
    // A usable area of 1920 by 1040 gives min(480, 346), of which nine tenths are 311, and so a
    // window of 1244 by 933. The floor of 80 gives 320 by 240.
    const int unit = std::max(std::min(display.w / 4, display.h / 3) * 9 / 10, 80);
    return options.size.value_or(ScreenSize{unit * 4, unit * 3});
}

// SDL turns SIGTERM and SIGINT into a request to quit. The closing of a terminal is one too.
void quitOnHangUp() {
    // std::signal() returns the former handler. If the process was started with the signal
    // ignored, as under nohup, that is put back, and the game outlives its terminal.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

[[noreturn]] void failToOpen(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

} // namespace

DesktopPlatform::DesktopPlatform(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        failToOpen(SDL_GetError());
    }
    // Follows SDL_Init(), which sets up the SIGTERM handler that the raised signal relies on.
    quitOnHangUp();
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        // Our pixels go to the X server as they are; a way through OpenGL is six times slower.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        // SDL can fall back on a driver that shows nothing. That counts as a failure, unless the
        // environment names a driver.
        failToOpen("there is no display");
    }
    const ScreenSize size = sizeFor(options);
    SDL_Window* window = SDL_CreateWindow(
        "Tuvalyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window == nullptr) {
        failToOpen(SDL_GetError());
    }
    window_.reset(window, SDL_DestroyWindow);
    SDL_SetWindowMinimumSize(window, ScreenSize::smallest, ScreenSize::smallest);
    device.screenWidth = size.width;
    device.screenHeight = size.height;
    describeDevice(options);
}

DesktopPlatform::~DesktopPlatform() {
    // Left to the member's own destruction, the window would go only after SDL had shut down.
    window_.reset();
    SDL_Quit();
}

void DesktopPlatform::describeDevice(const WindowOptions& options) {
    device.setLanguage(options.language.empty() ? localeLanguage() : options.language);
    device.manufacturer = "Linux desktop";
    if (utsname system{}; uname(&system) == 0) {
        device.model = system.machine;
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    // Only the horizontal figure is asked for. Without one, device.dpi keeps the value it had.
    if (float dpi = 0; SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) {
        device.dpi = dpi;
    }
}

void DesktopPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        logWarning(std::string("cannot open the browser: ") + SDL_GetError());
    }
}

void DesktopPlatform::keepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopPlatform::setIcon(Image icon) {
    // The surface borrows the pixels of icon, which lives until the function returns.
    // SDL_SetWindowIcon() makes its own copy, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window(), surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace tv
