#pragma once

#include "contract/PackageObject.hpp"

namespace tv::kit {

// Stands in for the hub until the hand-over, and drops everything.
class DummyPackage : public PackageObject {
public:
    void logEvent(const std::string&) override {}
    void logEvent(const std::string&, const EventProperties&) override {}
    void unlockAchievement(const std::string&) override {}
    std::string getLang() const override { return "en"; }
    void showMessage(const std::string&) override {}
};

} // namespace tv::kit
