#include "chapters/hideahoo/game/HDH_Shuffle.hpp"

#include "runtime/core/Random.hpp"

#include <cmath>
#include <optional>

namespace tv::hideahoo {
namespace {

// Pairs of the triangular grid that are not neighbours in the ring, by level and ring distance.
struct FixedPair {
    int level;
    int distance;
    HDH_Swap swap;
};

constexpr FixedPair fixedPairs[] = {
    {2, 2, {0, 2, 0, 180}}, {3, 2, {0, 3, 0, 180}},   {3, 3, {1, 3, 60, -120}},
    {4, 2, {0, 4, 0, 180}}, {4, 3, {1, 4, 60, -120}}, {4, 4, {1, 3, 0, 180}},
};

std::optional<HDH_Swap> fixedPair(int level, int distance) {
    for (const FixedPair& pair : fixedPairs) {
        if (pair.level == level && pair.distance == distance) {
            return pair.swap;
        }
    }
    return std::nullopt;
}

// Neighbours in the ring: the lower box faces the higher, except across the ring's closing pair.
HDH_Swap swap(const HDH_Level& level, int m, int n) {
    const auto& angle = level.rotation;
    if (m == 0 && n == level.boxes - 1) {
        return {n, m, angle[n], angle[n] + 180};
    }
    return {m, n, angle[m], angle[m] - 180};
}

} // namespace

HDH_Swap chooseSwap(int level, int num1, int num2) {
    const int m = std::min(num1, num2);
    const int n = std::max(num1, num2);
    return fixedPair(level, n - m).value_or(swap(levelAt(level), m, n));
}

int randomRange(int min, int max) {
    return static_cast<int>(std::floor(randomUnit() * (max - min + 1))) + min;
}

HDH_Swap drawSwap(int level) {
    const int last = levelAt(level).boxes - 1;
    const int num1 = randomRange(0, last);
    int num2 = randomRange(0, last);
    while (num2 == num1) {
        num2 = randomRange(0, last);
    }
    return chooseSwap(level, num1, num2);
}

} // namespace tv::hideahoo
