#include "tests/hub/HubFixture.hpp"

#include "tests/support/Files.hpp"

#include <filesystem>

namespace tv::test {

HubFixture::HubFixture() {
    options.dataFolder = folder.path() + "/progress";
    options.game.filesFolder = folder.path();
    options.game.modulesFolder = folder.path() + "/chapters";
    std::filesystem::copy(sourcePath("localization"), folder.path() + "/localization");
    putFile(folder.path() + "/chapters/dozelip.so",
            contentsOf(buildPath("tests/hub/hub-probe.so")));
}

void HubFixture::goOnline() {
    auto settings = "rateUsLink = " + server.emplace().origin() + "/rate\n";
    for (const char* key : {"backEndHost", "downloadHost", "siteHost", "androidPushHost",
                            "applePushHost", "analyticsHost", "probeAddress", "promotionLink"}) {
        settings += key + (" = " + server->origin() + "\n");
    }
    options.game.settingsFile = folder.path() + "/settings.conf";
    options.game.online = true;
    putFile(options.game.settingsFile, settings);
}

Driver& HubFixture::launch() {
    return driver.emplace(options);
}

Driver& HubFixture::launchToGrid() {
    launch().wait(5000);
    driver->tap("tap_click");
    driver->forgetEvents();
    return *driver;
}

std::vector<int> HubFixture::tiles() {
    std::vector<int> numbers;
    for (const DisplayObject* object : driver->visibleObjects()) {
        if (object->name.starts_with("name_")) {
            numbers.push_back(std::stoi(object->name.substr(5)));
        }
    }
    return numbers;
}

} // namespace tv::test
