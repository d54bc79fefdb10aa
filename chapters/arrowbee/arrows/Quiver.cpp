/*
 * Builds the arrow that matches a kind from the shot; the heat-seeking one takes just the archer's
 * position from it and gets its aim from the target.
 */
#include "chapters/arrowbee/arrows/Quiver.hpp"

#include "chapters/arrowbee/arrows/BomberArrow.hpp"
#include "chapters/arrowbee/arrows/DoubleArrow.hpp"
#include "chapters/arrowbee/arrows/GhostArrow.hpp"
#include "chapters/arrowbee/arrows/NormalArrow.hpp"
#include "chapters/arrowbee/arrows/RubberArrow.hpp"
#include "chapters/arrowbee/arrows/SteeredArrows.hpp"

namespace tv::arrowbee {

Ref<AWB_Arrow> makeArrow(ArrowKind kind, const Shot& shot, const HeatTarget& target) {
    switch (kind) {
    case ArrowKind::Double:
        return make<DoubleArrowImp>(shot);
    case ArrowKind::Bomber:
        return make<BomberArrow>(shot);
    case ArrowKind::Ghost:
        return make<GhostArrow>(shot);
    case ArrowKind::Rubber:
        return make<RubberArrow>(shot);
    case ArrowKind::HeatSeeking:
        // The couple is dereferenced here, so this kind needs a target that still exists; the
        // default one has none.
        return make<HeatSeekingArrow1>(shot.archer, *target.couple, target.partner);
    case ArrowKind::Follow:
        return make<FollowArrow>(shot);
    default:
        return make<NormalArrow>(shot);
    }
}

} // namespace tv::arrowbee
