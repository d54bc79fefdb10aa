#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Platform.hpp"

#include <optional>

namespace tv::hub {

// The code of the localization file for this device: en, fr, it, es, de, pt or in.
std::string languageOf(const DeviceInfo& device);

// The model's name on a phone or tablet, and empty on anything else.
std::string modelOf(const DeviceInfo& device);

// How a stage lies on a screen when it is scaled to fit and centred.
struct AppEdges {
    // The whole screen in stage coordinates, cut to whole units.
    Rect appRect;
    double appScale = 1;
};
AppEdges appEdgesOf(Point stageSize, Point screenSize);

// Measures of the screen.
struct util {
    static constexpr double tabletScreenMinimumInches = 5;
    // Stand in for the device's own size while they are set.
    static inline std::optional<double> screenPixelWidth;
    static inline std::optional<double> screenPixelHeight;

    static double screenInchesX(const DeviceInfo& device);
    static double screenInchesY(const DeviceInfo& device);
    static bool isTablet(const DeviceInfo& device);
    static bool isPhone(const DeviceInfo& device) { return !isTablet(device); }

    static double distance(double x1, double y1, double x2, double y2);
    // Uniform between the two, then rounded.
    static int getRandomNumber(double low, double high);
};

} // namespace tv::hub
