#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::dozelip {

// Scenery that does not tick like a clock. At the end of each of its sections "first" and "second"
// a coin decides whether that section plays again; "rest" plays once.
class IdleLoop : public MovieClip {
public:
    explicit IdleLoop(const ClipSource& source);

private:
    void repeatAtRandom(const Frame& section, const Frame& nextSection);
};

} // namespace tv::dozelip
