/*
 * Turns the wish to touch something into a point on the visible stage. A fresh look at the screen
 * supplies the candidates, and pointOn probes them, passing over an object that no probed point
 * touches. The counts in tries_ outlive a call, so atControl drifts towards what has been touched
 * least.
 */
#include "tools/monkey/Aim.hpp"

#include "tools/drive/Driver.hpp"
#include "tools/monkey/Sight.hpp"

namespace tv::monkey {

Point Aim::anywhere() {
    return dice_.within(engine().visibleRect());
}

Point Aim::atControl() {
    struct Choice {
        const DisplayObject* control;
        int* ownTries;
        int* triesOfKind;
    };
    std::vector<Choice> choices;
    for (const DisplayObject* control : look().controls) {
        // The star keeps a kind's counter apart from that of a path without digits. Map entries
        // stay where they are as others are added, so the pointers hold.
        choices.push_back({control, &tries_[control->path()], &tries_[kindOf(*control) + "*"]});
    }
    while (!choices.empty()) {
        const auto picked = dice_.pickWeighted(choices, [](const Choice& each) {
            // A new control weighs 1; one with 3 tries of its own and 8 of its kind weighs 1 /
            // sqrt(4 * 9), a sixth.
            return 1 / std::sqrt((1.0 + *each.ownTries) * (1.0 + *each.triesOfKind));
        });
        if (const std::optional<Point> point = pointOn(*picked->control)) {
            ++*picked->ownTries;
            ++*picked->triesOfKind;
            return *point;
        }
        choices.erase(picked);
    }
    return anywhere();
}

Point Aim::atNamed() {
    const Sight sight = look();
    return pointOn(*dice_.pick(sight.named)).value_or(anywhere());
}

std::optional<Point> Aim::pointOn(const DisplayObject& object) {
    const Rect box = object.stageBounds().intersection(engine().visibleRect());
    for (int attempt = 0; attempt < 3 && !box.isEmpty(); ++attempt) {
        const Point point = dice_.within(box);
        if (touches(point, object)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace tv::monkey
