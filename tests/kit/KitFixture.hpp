#pragma once

#include "kit/Kit.hpp"
#include "runtime/Engine.hpp"
#include "runtime/core/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace tv::kit {

using Lines = std::vector<std::string>;

// An engine whose own scope plays the module, and a hub that writes down all it is told.
class KitFixture : public ::testing::Test, public PackageObject {
public:
    void logEvent(const std::string& type) override { heard.push_back(type); }
    void logEvent(const std::string& type, const EventProperties&) override { logEvent(type); }
    void unlockAchievement(const std::string& ach) override { heard.push_back(ach); }
    std::string getLang() const override { return "de"; }
    void showMessage(const std::string& msg) override { heard.push_back(msg); }

protected:
    KitFixture() { restart(); }
    ~KitFixture() override;

    // A new engine on the same data folder.
    void restart();
    void wait(double ms) { engine_->advance(ms); }
    void tick(int frames = 1);
    void tap(const DisplayObject& object);
    // What was heard since the last call.
    Lines news() { return std::exchange(heard, {}); }

    static ChapterText record(const std::string& row);

    Lines heard;
    Lines soundsStarted;

private:
    TemporaryFolder folder_;
    Platform platform_;
    std::optional<Engine> engine_;
};

} // namespace tv::kit
