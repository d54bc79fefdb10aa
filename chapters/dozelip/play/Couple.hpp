#pragma once

#include "chapters/dozelip/Dozelip.hpp"

namespace tv::dozelip {

// The couple, and the player's finger that makes them kiss.
class Couple : public EventDispatcher {
public:
    enum class Pose { Idle, Kissing, Caught, Rescued };

    // Sent when a kiss of the player's begins and ends.
    static constexpr std::string_view kissBegan = "kissBegan";
    static constexpr std::string_view kissEnded = "kissEnded";

    explicit Couple(MovieClip& game);

    // Lets touches start a kiss. A finger that is already down has to come down again.
    void arm();
    // Ends the kiss, if any, and ignores touches.
    void disarm();
    // Lets touches through to the scene, or takes them again.
    void setTouchable(bool touchable) { hitAreaMc_.mouseEnabled = touchable; }

    // Whether the player has made the first kiss, which sets the level going.
    bool handTouch() const { return handTouch_; }
    bool isKissing() const { return kissing_; }

    // Only a look: a kiss shown this way is neither caught nor scored.
    void show(Pose pose);

private:
    void onHitAreaMouseDown();
    void onHitAreaMouseUp();

    MovieClip& coupleMc_;
    MovieClip& handMc_;
    MovieClip* npc1Mc_; // Only the house has it.
    DisplayObject& hitAreaMc_;
    bool armed_ = false;
    bool handTouch_ = false;
    bool kissing_ = false;
};

} // namespace tv::dozelip
