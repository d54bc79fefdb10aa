#pragma once

#include <cmath>

namespace tv::snoopetta {

// A shot at the marker itself scores 100, and one farther than 50 units nothing. The distance is
// taken from offsets cut toward zero, and the score rounded up before its last digit is cut.
inline int shotScore(double dx, double dy) {
    const double cutX = std::trunc(dx);
    const double cutY = std::trunc(dy);
    const double distance = std::sqrt(cutX * cutX + cutY * cutY);
    if (distance >= 80) {
        return 0;
    }
    const int score = static_cast<int>(std::trunc(std::ceil(1000 - 20 * distance) / 10));
    return score < 0 ? 0 : score;
}

constexpr int evidenceScore = 30;

} // namespace tv::snoopetta
