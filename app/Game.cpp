/*
 * Assembles the game step by step in one HubSetup, where later steps depend on earlier ones. The
 * folders come first because the settings are read from one of them, and the back end comes before
 * the services because starting it changes the settings that they are made from. The hub is last
 * and takes the whole setup over.
 */
#include "app/Game.hpp"

#include "backend/BackEnd.hpp"
#include "hub/PackageClass.hpp"
#include "hub/achievement/AchievementRecord.hpp"
#include "platform/services/HttpAnalytics.hpp"
#include "platform/services/LocalPush.hpp"
#include "platform/services/ads/HouseAdNetwork.hpp"
#include "platform/services/games/LocalGameServices.hpp"
#include "runtime/Engine.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/Files.hpp"

#include <filesystem>

namespace tv {
namespace {

// Climbs two levels from the running executable, which Linux names in /proc/self/exe:
// /opt/game/bin/tuvalyn with "share/tuvalyn" gives /opt/game/share/tuvalyn. A folder that was
// given is returned unchecked.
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
    // A missing installed file counts as empty text and leaves the defaults, whereas a missing
    // file that the player named is an error.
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
        achievements.push_back(
            {record.idOn(platform), record.name, record.titleKey, record.emblem});
    }
    return achievements;
}

// Points the settings at it. Without it the game plays on, as if offline.
std::unique_ptr<backend::BackEnd> startBackEnd(hub::HubSetup& setup) {
    try {
        auto backEnd = std::make_unique<backend::BackEnd>(backend::BackEndOptions{
            setup.filesFolder + "/site", context().dataFolder() + "/backend"});
        // The address and the key exist only once the server has been constructed. If that throws,
        // neither the alias nor the settings have been touched.
        network().alias = {std::string(backend::BackEnd::origin), backEnd->address(),
                           backEnd->key()};
        setup.settings.useBundledBackEnd(network().alias.origin);
        return backEnd;
    } catch (const std::runtime_error& error) {
        logWarning(error.what());
        return nullptr;
    }
}

void makeServices(hub::HubSetup& setup) {
    const hub::PackageConstants& settings = setup.settings;
    // The adverts and the game services share this one set of views.
    const Ref<OverlayViews> views = make<OverlayViews>();
    setup.adNetwork = make<HouseAdNetwork>(views, settings.backEndHost);
    setup.gameServices = make<LocalGameServices>(views, achievementsOn(settings.PLATFORM));
    setup.pushClient = make<LocalPushClient>();
    setup.remoteNotifications = make<LocalRemoteNotifications>();
    setup.webAnalytics = make<HttpWebAnalytics>(settings.analyticsHost);
    setup.usageAnalytics = make<HttpUsageAnalytics>(settings.analyticsHost);
}

// The first word is the reason.
void invoke(const std::vector<std::string>& words) {
    // There must be at least one word, which the constructor checks before it schedules this. A
    // single word gives an empty argument list.
    InvokeEvent invocation(words.front(), {words.begin() + 1, words.end()});
    engine().application().dispatchEvent(invocation);
}

} // namespace

Game::Game(Engine& engine, const GameOptions& options) {
    hub::HubSetup setup;
    setup.filesFolder = orBesideProgram(options.filesFolder, "share/tuvalyn");
    setup.modulesFolder = orBesideProgram(options.modulesFolder, "lib/tuvalyn/chapters");
    setup.settings = readSettings(setup.filesFolder, options.settingsFile);

    // A key from the settings files wins over the built-in one.
    if (setup.settings.modulePublicKey.empty()) {
        setup.settings.modulePublicKey = backend::builtInModuleKey();
    }
    if (options.online && setup.settings.needsBundledBackEnd()) {
        backEnd_ = startBackEnd(setup);
    }
    // Set before the services and the hub exist, so that their first requests already obey it.
    network().offline = !options.online;
    network().probeAddress = setup.settings.probeAddress;
    makeServices(setup);

    hub_ = make<hub::PackageClass>(std::move(setup));
    engine.stage().addChild(hub_);
    if (!options.invocation.empty()) {
        // The words are captured by copy, since the callback may run when the caller's options are
        // gone.
        setTimeout(0, hub_.get(), [words = options.invocation] { invoke(words); });
    }
}

// Defaulted here because deleting the BackEnd needs its full type, which the header only declares.
// Members go in reverse order, so hub_ is released before the server stops.
Game::~Game() = default;

hub::PackageClass& Game::hub() const {
    return *hub_;
}

} // namespace tv
