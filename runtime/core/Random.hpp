#pragma once

#include <iterator>
#include <utility>

namespace tv {

// All chance comes from here, so that a seed replays a game exactly.

// Uniform in [0, 1).
double randomUnit();
// A whole number from low to high, both included.
int randomInt(int low, int high);

template <class Range>
void shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) {
        std::swap(range[i], range[randomInt(0, i)]);
    }
}

} // namespace tv
