/*
 * Answers questions about the device: its language code, its model name, its screen size in inches
 * and how a stage fits its screen. The results are computed afresh from the arguments, and the
 * only shared state is the pair of optional pixel sizes in util, which the inch measures and so
 * isTablet read.
 */
#include "hub/Device.hpp"

#include "runtime/core/Random.hpp"

#include <algorithm>
#include <cctype>

namespace tv::hub {
namespace {

// Towards zero; a value that misses a whole number only by rounding counts as that number.
double cut(double value) {
    return std::trunc(value + std::copysign(1e-9, value));
}

} // namespace

std::string languageOf(const DeviceInfo& device) {
    for (const char* code : {"fr", "it", "es", "de", "pt"}) {
        if (device.language == code) {
            return code;
        }
    }
    const auto& preferred = device.preferredLanguages;
    // Codes are compared whole, so "fr-CA" gives "en". Only the first preferred language can give
    // "in".
    return !preferred.empty() && preferred.front() == "in-ID" ? "in" : "en";
}

std::string modelOf(const DeviceInfo& device) {
    std::string maker = device.manufacturer;
    std::ranges::transform(maker, maker.begin(), [](unsigned char c) { return std::tolower(c); });
    if (maker.find("android") != std::string::npos) {
        return device.model;
    }
    if (maker.find("ios") != std::string::npos) {
        // Takes the last word. Without a space, rfind gives npos, npos + 1 wraps to 0, and the
        // whole string is kept.
        return device.operatingSystem.substr(device.operatingSystem.rfind(' ') + 1);
    }
    return {};
}

// An 800x600 stage on a 1920x1080 screen gets scale 1.8 and side bands of 240 pixels. Left is
// cut(-133.3) = -133 and right is cut(933.3) = 933, so appRect is 1066 wide and 600 high, starting
// at (-133, 0).
AppEdges appEdgesOf(Point stageSize, Point screenSize) {
    const double scale = std::min(screenSize.x / stageSize.x, screenSize.y / stageSize.y);
    const Point shown = stageSize * scale;
    const Point band{cut((screenSize.x - shown.x) / 2), cut((screenSize.y - shown.y) / 2)};
    const double left = cut(-band.x / scale) + 0.0; // Never a negative zero.
    const double top = cut(-band.y / scale) + 0.0;
    const double right = cut((shown.x + band.x) / scale);
    const double bottom = cut((shown.y + band.y) / scale);
    return {{left, top, right - left, bottom - top}, scale};
}

double util::screenInchesX(const DeviceInfo& device) {
    return screenPixelWidth.value_or(device.screenWidth) / device.dpi;
}

double util::screenInchesY(const DeviceInfo& device) {
    return screenPixelHeight.value_or(device.screenHeight) / device.dpi;
}

bool util::isTablet(const DeviceInfo& device) {
    // The longer side decides: 1920x1080 at 480 dpi is 4 by 2.25 inches, hence a phone.
    return std::max(screenInchesX(device), screenInchesY(device)) >= tabletScreenMinimumInches;
}

double util::distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

int util::getRandomNumber(double low, double high) {
    return static_cast<int>(std::lround(low + randomUnit() * (high - low)));
}

} // namespace tv::hub
