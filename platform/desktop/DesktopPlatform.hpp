#pragma once

#include "runtime/core/Platform.hpp"

#include <memory>
#include <optional>

struct SDL_Window;

namespace tv {

struct Image;

struct WindowOptions {
    bool fullscreen = false;
    // By default, as large a 4:3 window as sits comfortably on the display.
    std::optional<ScreenSize> size;
    // By default, the locale's.
    std::string language;
};

// The Linux desktop. The window's size at launch is the device's screen.
class DesktopPlatform : public Platform {
public:
    // Throws std::runtime_error if no window can be opened.
    explicit DesktopPlatform(const WindowOptions& options);
    ~DesktopPlatform() override;

    bool isRealTime() const override { return true; }
    void openUrl(const std::string& url) override;
    void keepAwake(bool awake) override;

    void setIcon(Image icon);
    SDL_Window* window() const { return window_.get(); }

private:
    void describeDevice(const WindowOptions& options);

    std::shared_ptr<SDL_Window> window_;
};

} // namespace tv
