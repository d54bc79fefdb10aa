#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "tools/monkey/Dice.hpp"

#include <map>

namespace tv::monkey {

// Chooses where to put the finger. Where nothing can be touched, anywhere will do.
class Aim {
public:
    explicit Aim(Dice& dice) : dice_(dice) {}

    Point anywhere();
    // The less a control and its kind have been tried, the more tempting it is.
    Point atControl();
    Point atNamed();

private:
    std::optional<Point> pointOn(const DisplayObject& object);

    Dice& dice_;
    std::map<std::string, int> tries_;
};

} // namespace tv::monkey
