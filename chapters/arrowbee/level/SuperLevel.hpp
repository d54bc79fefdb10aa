#pragma once

#include "chapters/arrowbee/arrows/Quiver.hpp"
#include "chapters/arrowbee/level/Archer.hpp"
#include "chapters/arrowbee/level/CameraObj.hpp"
#include "chapters/arrowbee/level/Couples.hpp"
#include "chapters/arrowbee/level/Panning.hpp"
#include "chapters/arrowbee/level/Referee.hpp"
#include "chapters/arrowbee/level/Traces.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::arrowbee {

// A level in play. It starts as it is made: opening pan, then aim, draw, flight and the camera's
// return for each arrow, until it is won or lost and stops.
class SuperLevel : public MovieClip {
public:
    explicit SuperLevel(const LevelSetup& setup);

    Signal winSignal;
    Signal loseSignal;
    // Every frame: "Show" while the archer is ready, else "Hide".
    Signal hideHudSignal;
    // "show" or "hide", for the prompt to choose an arrow.
    Signal arrowSignal;

    CameraObj& camera() const { return camera_; }

protected:
    virtual void CoupleActions(const std::string& partner);

    Couples couples_;
    Referee referee_;

private:
    void onOpened();
    void onLoop();
    void aim();

    void onStagePress();
    void onStageMove();
    void onStageClick();
    void onCoupleClick(const std::string& partner);

    void beginDraw();
    void shoot();
    void trackArrow();
    void CheckForCollision(const std::string& struck);
    void onRefereeTick();
    void removeArrow();
    void removeListens();

    CameraObj& camera_;
    Traces traces_;
    Archer& archer_;
    Panning panning_;
    Timer refereeTimer_{1000};

    ArrowKind arrowNumber_ = ArrowKind::None;
    int arrowUsed_ = 0;
    bool isArrowAllowed_ = false;
    bool isPopUpShown_ = false;
    bool isAiming_ = false;
    // What the draw under way will let fly.
    Shot shot_;
    HeatTarget heatTarget_;

    Weak<AWB_Arrow> currentArrow_;
    bool isTracking_ = false;
    bool canClick_ = false; // The one tap in flight is still to be had.
};

} // namespace tv::arrowbee
