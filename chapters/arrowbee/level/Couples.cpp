/*
 * Keeps track of which couples of a scene have been struck. hitList() hands out a copy of what can
 * still be struck, and strike() turns a partner's name back into its couple, marks it and starts
 * its reaction. Taps go out through tapSignal while setTappable() has them on.
 */
#include "chapters/arrowbee/level/Couples.hpp"

#include <algorithm>

namespace tv::arrowbee {
namespace {

// A partner clip needs some paint for an arrow to strike, but too little for the eye.
constexpr double unseenAlpha = 0.01;
constexpr double tappableAlpha = 0.3;

} // namespace

Couples::Couples(Sprite& scene, const LevelSetup& setup) {
    for (int k = 1; k <= setup.couples; ++k) {
        Couple& couple = couples_.emplace_back(Couple{scene.clip("couple" + std::to_string(k))});
        for (const int number : {2 * k - 1, 2 * k}) {
            DisplayObject& partner = scene.child("c" + std::to_string(number));
            partner.on(event::click, this, [this, &partner] {
                if (partner.handCursor) {
                    tapSignal.dispatch(partner.name);
                }
            });
            couple.partners.emplace_back(partner);
        }
    }
    for (int k = 1; k <= setup.obstacles; ++k) {
        obstacles_.emplace_back(scene.child("obs" + std::to_string(k)));
    }
}

HitList Couples::hitList() const {
    HitList list;
    for (const Couple& couple : couples_) {
        if (!couple.isStruck) {
            list.insert(list.end(), couple.partners.begin(), couple.partners.end());
        }
    }
    list.insert(list.end(), obstacles_.begin(), obstacles_.end());
    return list;
}

bool Couples::strike(const std::string& partner, int frame) {
    Couple& couple = find(partner);
    // A hit list taken earlier can still hold this couple, and both partners lead to it, so a
    // second strike must not restart the reaction.
    if (std::exchange(couple.isStruck, true)) {
        return false;
    }
    couple.clip->gotoAndStop(frame);
    return true;
}

bool Couples::areAllStruck() const {
    return std::ranges::all_of(couples_, &Couple::isStruck);
}

MovieClip& Couples::coupleOf(const std::string& partner) {
    return *find(partner).clip;
}

void Couples::setTappable(bool tappable) {
    for (const Couple& couple : couples_) {
        for (const Ref<DisplayObject>& partner : couple.partners) {
            partner->handCursor = tappable && !couple.isStruck;
            partner->alpha = partner->handCursor ? tappableAlpha : unseenAlpha;
        }
    }
}

Couples::Couple& Couples::find(const std::string& partner) {
    // Partners pair up by number: c5 and c6 give 4 / 2 and 5 / 2, both index 2, the third couple.
    // A name with no number right after its first letter throws, obs1 among them, so callers must
    // pass partner names.
    return couples_.at((std::stoi(partner.substr(1)) - 1) / 2);
}

} // namespace tv::arrowbee
