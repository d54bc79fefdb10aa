#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

class PackageClass;

// Asks, over the intro page, whether to quit the app.
class ExitPopup : public Object {
public:
    explicit ExitPopup(PackageClass& hub) : hub_(hub) {}

    void toggle();

private:
    void addGameExitPopup();
    void removeExitFromGame();
    void gameOnExit();
    void yesExitFromGame();

    PackageClass& hub_;
    Ref<MovieClip> gameExit_;
};

} // namespace tv::hub
