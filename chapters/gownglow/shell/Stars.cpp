/*
 * Turns a stored score into whole percent of its reference, rounded down, and from that into stars
 * or a band frame.
 */
#include "chapters/gownglow/shell/Stars.hpp"

#include <array>
#include <cmath>

namespace tv::gownglow {
namespace {

int percentOf(double score, double reference) {
    return reference > 0 ? static_cast<int>(std::floor(score / reference * 100)) : 0;
}

} // namespace

int storedStars(double score, double reference) {
    const int percent = percentOf(score, reference);
    if (percent >= 95) {
        return 3;
    }
    if (percent >= 60) {
        return 2;
    }
    // A score of 5 against 1000 floors to 0 percent and earns no star.
    return percent > 0 ? 1 : 0;
}

int starBandFrame(double score, double reference) {
    const int percent = percentOf(score, reference);
    if (percent >= 95) {
        return 7;
    }
    if (score <= 0 || reference <= 0) {
        return 1;
    }
    // 70 percent passes 33 and 66 but not 80, giving frame 4; 80 to 94 give frame 5.
    constexpr std::array<int, 3> bands{33, 66, 80};
    int frame = 2;
    for (int band : bands) {
        if (percent < band) {
            return frame;
        }
        ++frame;
    }
    return frame;
}

} // namespace tv::gownglow
