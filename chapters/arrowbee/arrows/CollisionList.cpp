/*
 * Tests one object pixel by pixel against a list and orders each overlapping pair by the area of
 * the bounding boxes on the stage.
 */
#include "chapters/arrowbee/arrows/CollisionList.hpp"

namespace tv::arrowbee {
namespace {

constexpr double faintestPaint = 1.0 / 255;

double boxArea(const DisplayObject& object) {
    const Rect box = object.stageBounds();
    return box.width * box.height;
}

} // namespace

std::vector<Collision> collisions(DisplayObject& target, const HitList& items) {
    std::vector<Collision> found;
    for (const Ref<DisplayObject>& item : items) {
        if (target.hitTestPixels(*item, faintestPaint)) {
            // On a tie the target counts as struck: 40 by 10 against 20 by 20 puts the item first.
            found.push_back(boxArea(target) < boxArea(*item) ? Collision{target, *item}
                                                             : Collision{*item, target});
        }
    }
    return found;
}

} // namespace tv::arrowbee
