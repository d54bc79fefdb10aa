#pragma once

#include "chapters/arrowbee/VarRegistry.hpp"
#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// Whom a heat-seeking arrow is meant for. The other kinds do without.
struct HeatTarget {
    Weak<DisplayObject> couple;
    std::string partner;
};

// A launched arrow, to be added to the level.
Ref<AWB_Arrow> makeArrow(ArrowKind kind, const Shot& shot, const HeatTarget& target = {});

} // namespace tv::arrowbee
