#pragma once

#include "chapters/arrowbee/arrows/Flight.hpp"
#include "chapters/arrowbee/level/LevelTable.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

// Its rotation is the aim.
class Archer : public MovieClip {
public:
    enum class Pose { Idle = 1, Drawing, Loosed };

    explicit Archer(const LevelSetup& setup);

    // The point is in level coordinates.
    void aimAt(Point point);
    void aimLevel();
    // The shot that a release at this point would be, with the aim as it is.
    Shot shotTowards(Point point) const;

    void takePose(Pose pose);
    void nock(ArrowKind kind);
    // Whether the draw has come to the moment when the arrow leaves.
    bool isLettingGo() const;

private:
    void turnTo(double angle);

    bool facesLeft_;
};

} // namespace tv::arrowbee
