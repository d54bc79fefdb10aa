#pragma once

#include "chapters/arrowbee/arrows/CollisionList.hpp"
#include "chapters/arrowbee/arrows/Flight.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

// An arrow on a level. Every frame, until it stops, it moves and reports what it has struck; what
// a strike means is the level's business.
class AWB_Arrow : public MovieClip {
public:
    // The name of the clip struck.
    Signal colSignal;
    // It has come to an end that the level cannot see from its position.
    Signal spentSignal;

    virtual void CollisionCheck(const HitList& clips) { colG_ = clips; }
    // The one tap in flight, with the hit list of that moment.
    virtual void tap(Point /*point*/, const HitList& /*clips*/) {}

    // What trail, hearts and camera follow.
    virtual DisplayObject& tracked() { return *this; }
    virtual bool isOutOfScene() const;
    // Leaves the level in a puff.
    virtual void vanish();

protected:
    explicit AWB_Arrow(const ClipSource& source);

    virtual void move() {}
    virtual void strike(const Collision& /*collision*/) {}

    // Stops it, on its frame "stopped" if it has one.
    void removeArrowListens();
    bool isFlying() const { return hasEventListener(event::enterFrame); }
    // Stands in an obstacle, and is lost to sight in anything else.
    void stopIn(const Collision& collision);
    const HitList& hitList() const { return colG_; }

private:
    void onFrame();

    HitList colG_;
};

// An arrow that gravity alone steers, and that stops below a floor.
class BallisticArrow : public AWB_Arrow {
protected:
    BallisticArrow(const ClipSource& source, const Flight& flight, double floor);

    void move() override;
    void showFlight();
    virtual void land() { removeArrowListens(); }

    Flight flight_;

private:
    double floor_;
};

} // namespace tv::arrowbee
