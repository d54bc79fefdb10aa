#pragma once

#include "runtime/core/Geometry.hpp"

#include <cmath>
#include <random>

namespace tv::monkey {

// The monkey's own chance, apart from the game's. The standard distributions differ between
// libraries, so none is used.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : bits_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(bits_() >> 11) * 0x1p-53;
    }
    // Every order of magnitude is as likely as the next.
    double roughly(double low, double high) { return low * std::pow(high / low, between(0, 1)); }
    std::size_t below(std::size_t count) { return bits_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    Point within(const Rect& box) {
        return {between(box.left(), box.right()), between(box.top(), box.bottom())};
    }

    template <class Items>
    const auto& pick(const Items& items) {
        return items[below(std::size(items))];
    }
    // `weigh` gives each item's share of the chance. There must be an item.
    template <class Items, class Weigh>
    auto pickWeighted(Items& items, Weigh weigh) {
        double total = 0;
        for (const auto& item : items) {
            total += weigh(item);
        }
        auto picked = std::begin(items);
        for (double left = between(0, total);
             (left -= weigh(*picked)) >= 0 && std::next(picked) != std::end(items);) {
            ++picked;
        }
        return picked;
    }

private:
    std::mt19937_64 bits_;
};

} // namespace tv::monkey
