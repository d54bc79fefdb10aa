#pragma once

#include "runtime/core/Object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace tv {

class Engine;

namespace backend {
class BackEnd;
}

namespace hub {
class PackageClass;
}

struct GameOptions {
    // Read on top of data/settings.conf, if it is given.
    std::string settingsFile;
    // Holds localization/ and data/. Empty is ../share/tuvalyn beside the program.
    std::string filesFolder;
    // Holds the built-in chapters' modules. Empty is ../lib/tuvalyn/chapters beside the program.
    std::string modulesFolder;
    // When false, no request leaves the app, and the bundled back end is not started.
    bool online = false;
    // The reason and the arguments that the app was invoked with, if any.
    std::vector<std::string> invocation;
};

// Tuvalyn on an engine: it reads the settings, makes the services and puts the hub on the stage.
// The engine must outlive it.
class Game {
public:
    // Throws std::runtime_error for a bad settings file, naming the key at fault.
    Game(Engine& engine, const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    hub::PackageClass& hub() const;

private:
    std::unique_ptr<backend::BackEnd> backEnd_;
    Ref<hub::PackageClass> hub_;
};

} // namespace tv
