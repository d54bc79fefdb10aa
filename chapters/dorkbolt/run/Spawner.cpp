/*
 * Calls one listener both from a timer and from the kicks that step decides on.
 */
#include "chapters/dorkbolt/run/Spawner.hpp"

namespace tv::dorkbolt {
namespace {

constexpr int stepsToSecondKick = 5 * 24;

} // namespace

Spawner::Spawner(double periodMs, Listener due) : timer_(periodMs), due_(std::move(due)) {
    timer_.addEventListener(event::timer, due_);
}

void Spawner::step(bool anySpawned) {
    // armedSteps_ is not set back, so it equals 120 just once.
    if (armed_ && (!anySpawned || ++armedSteps_ == stepsToSecondKick)) {
        kick();
    }
}

void Spawner::kick() {
    armed_ = false;
    due_();
    timer_.reset();
    timer_.start();
}

} // namespace tv::dorkbolt
