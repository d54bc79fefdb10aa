#include "app/Game.hpp"

#include "hub/PackageClass.hpp"
#include "hub/achievement/AchievementRecord.hpp"
#include "platform/services/HttpAnalytics.hpp"
#include "platform/services/games/LocalGameServices.hpp"
#include "runtime/Engine.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/Files.hpp"

#include <filesystem>

namespace tv {
namespace {

std::string orBesideProgram(const std::string& folder, const char* belowPrefix) {
    if (!folder.empty()) {
        return folder;
    }
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           belowPrefix;
}

hub::PackageConstants readSettings(const std::string& filesFolder, const std::string& ownFile) {
    auto settings = hub::PackageConstants::defaults();
    const std::string installed = filesFolder + "/data/settings.conf";
    settings.read(readFile(installed).value_or(""), installed);
    if (!ownFile.empty()) {
        const std::optional<std::string> text = readFile(ownFile);
        if (!text) {
            throw std::runtime_error("cannot read the settings file " + ownFile);
        }
        settings.read(*text, ownFile);
    }
    return settings;
}

std::vector<Achievement> achievementsOn(const std::string& platform) {
    std::vector<Achievement> achievements;
    for (const hub::AchievementRecord& record : hub::achievementRecords()) {
        achievements.push_back({record.idOn(platform), record.name, record.emblem});
    }
    return achievements;
}

} // namespace

Game::Game(Engine& engine, GameOptions options) {
    hub::HubSetup setup;
    setup.filesFolder = orBesideProgram(options.filesFolder, "share/tuvalyn");
    setup.modulesFolder = orBesideProgram(options.modulesFolder, "lib/tuvalyn/chapters");
    setup.settings = readSettings(setup.filesFolder, options.settingsFile);

    network().offline = !options.online;
    network().probeAddress = setup.settings.probeAddress;
    const Ref<OverlayViews> views = make<OverlayViews>();
    setup.gameServices = make<LocalGameServices>(views, achievementsOn(setup.settings.PLATFORM));
    setup.webAnalytics = make<HttpWebAnalytics>(setup.settings.analyticsHost);
    setup.usageAnalytics = make<HttpUsageAnalytics>(setup.settings.analyticsHost);

    hub_ = make<hub::PackageClass>(std::move(setup));
    engine.stage().addChild(hub_);
}

Game::~Game() = default;

hub::PackageClass& Game::hub() const {
    return *hub_;
}

} // namespace tv
