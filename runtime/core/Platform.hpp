#pragma once

#include <string>
#include <vector>

namespace tv {

struct ScreenSize {
    static constexpr int smallest = 200;
    static constexpr int largest = 8192;

    int width = 1024;
    int height = 768;

    // "1440x1080". Throws std::runtime_error for anything else.
    static ScreenSize parse(const std::string& text);
};

struct DeviceInfo {
    std::string manufacturer;
    std::string model;
    std::string operatingSystem;
    // Two letters, such as "de".
    std::string language = "en";
    // Tags such as "de-DE", best first. Indonesian is "in-ID".
    std::vector<std::string> preferredLanguages{"en"};
    int screenWidth = 1024;
    int screenHeight = 768;
    double dpi = 96;
    bool offersAlerts = true;

    // Takes a tag or a locale's name: "de", "in-ID", "id_ID.UTF-8".
    void setLanguage(std::string tag);
};

// What the runtime needs of the machine. The defaults are those of a machine without a screen.
class Platform {
public:
    virtual ~Platform() = default;

    // False on a virtual clock, where sound is mixed into memory and nothing waits for real time.
    virtual bool isRealTime() const { return false; }
    // Called only with checked web addresses.
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void keepAwake(bool /*awake*/) {}

    DeviceInfo device;
};

} // namespace tv
