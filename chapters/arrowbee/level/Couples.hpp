#pragma once

#include "chapters/arrowbee/arrows/CollisionList.hpp"
#include "chapters/arrowbee/level/LevelTable.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

// The couples of a scene, and what else a new arrow can strike. Couple k is the clip `couplek`,
// and is struck through its partner clips, `c(2k-1)` and `c(2k)`.
class Couples : public Object {
public:
    static constexpr int reactionFrame = 2;

    Couples(Sprite& scene, const LevelSetup& setup);

    // The name of a partner clip that was tapped.
    Signal tapSignal;

    // The partner clips of the couples not yet struck, then the obstacles.
    HitList hitList() const;
    // Starts the reaction of this partner's couple. False if that has been struck before.
    bool strike(const std::string& partner, int frame = reactionFrame);
    bool areAllStruck() const;
    MovieClip& coupleOf(const std::string& partner);

    // For the heat-seeking arrow. A struck couple is never tappable.
    void setTappable(bool tappable);

private:
    struct Couple {
        Ref<MovieClip> clip;
        HitList partners;
        bool isStruck = false;
    };

    Couple& find(const std::string& partner);

    std::vector<Couple> couples_;
    HitList obstacles_;
};

} // namespace tv::arrowbee
