#pragma once

#include "runtime/time/Timer.hpp"

namespace tv::dorkbolt {

// Says when a creep is due: on every period, and on a kick. The first kick brings the level's
// first creep without a wait; a second comes once, five seconds after the first interruption.
class Spawner : public Object {
public:
    Spawner(double periodMs, Listener due);

    // Once a frame, whether the run is paused or not.
    void step(bool anySpawned);
    void rearm() { armed_ = true; }
    void stop() { timer_.stop(); }

private:
    void kick();

    Timer timer_;
    Listener due_;
    bool armed_ = true;
    int armedSteps_ = 0;
};

} // namespace tv::dorkbolt
