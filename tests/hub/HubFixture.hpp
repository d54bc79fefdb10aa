#pragma once

#include "hub/PackageClass.hpp"
#include "tests/hub/RecordingServer.hpp"
#include "tools/drive/Driver.hpp"

#include <gmock/gmock.h>

namespace tv::test {

// The real hub on a copy of the game's files, which a test may change before it launches.
// The probe module stands in for Dozelip, and no other chapter has a module.
struct HubFixture : testing::Test {
    static constexpr int dozelip = 2;
    static constexpr const char* noInternetAlert =
        "alert Cannot Access Internet|Please check your internet connection and try again";

    HubFixture();

    // Points every host and link of the settings at `server`.
    void goOnline();
    // Leaves them to the bundled back end, with all that it hands out.
    void goOnlineWithBundledBackEnd();
    // Adds a line to the settings, or takes the place of the one with that key.
    void setSetting(const std::string& key, const std::string& value);
    Driver& launch();
    Driver& launchToGrid();
    hub::PackageClass& hub() { return driver->game().hub(); }
    // The numbers in the names of the tiles on show.
    std::vector<int> tiles();
    // What the file of one of the hub's stores holds.
    Value stored(const std::string& store) const;

    TemporaryFolder folder;
    DriverOptions options;
    std::map<std::string, std::string> settings;
    std::optional<RecordingServer> server;
    std::optional<Driver> driver;
};

} // namespace tv::test
