#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/services/Analytics.hpp"

#include <string>

namespace tv {

// The hub as a chapter sees it. It outlives every chapter.
class PackageObject {
public:
    virtual ~PackageObject() = default;

    // One analytics event with the action "Tap".
    virtual void logEvent(const std::string& type) = 0;
    // One analytics event for each property.
    virtual void logEvent(const std::string& type, const EventProperties& props) = 0;
    // "ACH_0" to "ACH_50"; any other name is ignored.
    virtual void unlockAchievement(const std::string& ach) = 0;
    // en, fr, it, es, de, pt or in.
    virtual std::string getLang() const = 0;
    // An alert with one button.
    virtual void showMessage(const std::string& msg) = 0;

    // The whole screen in stage coordinates.
    Rect appRect;
};

} // namespace tv
