/*
 * Lays out a temporary game folder and gathers the launch options that point into it. Nothing runs
 * until launch(), so settings and the choice of a back end have to come before it.
 */
#include "tests/hub/HubFixture.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

#include <filesystem>

namespace tv::test {

HubFixture::HubFixture() {
    options.dataFolder = folder.path() + "/progress";
    options.game.filesFolder = folder.path();
    options.game.modulesFolder = folder.path() + "/chapters";
    // Without the recursive option, copy() takes just the files directly in the folder.
    std::filesystem::copy(sourcePath("localization"), folder.path() + "/localization");
    putFile(folder.path() + "/chapters/dozelip.so",
            contentsOf(buildPath("tests/hub/hub-probe.so")));
}

void HubFixture::goOnline() {
    // emplace() starts the server, so this line must precede the loop that asks for its origin.
    setSetting("rateUsLink", server.emplace().origin() + "/rate");
    for (const char* key : {"backEndHost", "downloadHost", "siteHost", "androidPushHost",
                            "applePushHost", "analyticsHost", "probeAddress", "promotionLink"}) {
        setSetting(key, server->origin());
    }
    options.game.online = true;
}

void HubFixture::goOnlineWithBundledBackEnd() {
    // A link and no copy: whatever a test wrote there would land in the build folder.
    std::filesystem::create_directory_symlink(buildPath("share/tuvalyn/site"),
                                              folder.path() + "/site");
    options.game.online = true;
}

void HubFixture::setSetting(const std::string& key, const std::string& value) {
    // The map keeps one text for a key, and the file is written anew from it, so earlier settings
    // stay.
    settings[key] = value;
    std::string lines;
    for (const auto& [name, text] : settings) {
        lines += name + " = " + text + "\n";
    }
    options.game.settingsFile = folder.path() + "/settings.conf";
    putFile(options.game.settingsFile, lines);
}

Value HubFixture::stored(const std::string& store) const {
    const std::string path = LocalStore::pathOf(options.dataFolder, "hub", store);
    return Value::parseJson(contentsOf(path)).value_or(Value());
}

Driver& HubFixture::launch() {
    // Launching again destroys the earlier driver first, then starts on the same data folder, as a
    // restart would.
    return driver.emplace(options);
}

Driver& HubFixture::launchToGrid() {
    launch().wait(5000);
    driver->tap("tap_click");
    // Tests that start here see only the events of their own doing.
    driver->forgetEvents();
    return *driver;
}

std::vector<int> HubFixture::tiles() {
    std::vector<int> numbers;
    for (const DisplayObject* object : driver->visibleObjects()) {
        if (object->name.starts_with("name_")) {
            // "name_12" gives 12; the prefix is 5 characters long.
            numbers.push_back(std::stoi(object->name.substr(5)));
        }
    }
    return numbers;
}

} // namespace tv::test
