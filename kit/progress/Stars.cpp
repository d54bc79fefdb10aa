/*
 * Turns a score into a whole percentage, and that into half stars by bands.
 */
#include "kit/progress/Stars.hpp"

#include <algorithm>
#include <array>

namespace tv::kit {

int percentOf(double score, double reference) {
    if (score <= 0) {
        return 0;
    }
    // Multiplying first keeps an exact percentage exact.
    return reference > 0 ? static_cast<int>(std::min(score * 100 / reference, 1e9)) : 100;
}

int starValue(double score, double reference) {
    constexpr std::array bands{33, 66, 80, 99, 100};
    if (score <= 0) {
        return 0;
    }
    // An exact bound belongs to the band above: 32% gives 1, 33% gives 2, 99% gives 5 and 100%
    // gives 6.
    const auto band = std::ranges::upper_bound(bands, percentOf(score, reference));
    return 1 + static_cast<int>(band - bands.begin());
}

} // namespace tv::kit
