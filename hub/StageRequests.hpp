#pragma once

#include "runtime/core/Object.hpp"

namespace tv::hub {

class PackageClass;

// Answers the events that chapters dispatch on the stage, each inside its dispatch.
class StageRequests : public Object {
public:
    explicit StageRequests(PackageClass& hub) : hub_(hub) {}

    void listen();
    // Opens the achievements screen.
    void onAchievement();

private:
    void listenForAdvertising();
    void onMoreGamesClick();
    void onRateUsClick();
    void onChapterCompleted();

    PackageClass& hub_;
};

} // namespace tv::hub
