/*
 * Scales the context's random bits to a fraction, and that to whole numbers.
 */
#include "runtime/core/Random.hpp"

#include "runtime/core/Context.hpp"

namespace tv {

double randomUnit() {
    return static_cast<double>(context().nextRandomBits() >> 11) * 0x1.0p-53;
}

// With 1 to 6, a fraction of 0.5 gives 1 + 3 = 4.
int randomInt(int low, int high) {
    return low + static_cast<int>(randomUnit() * (high - low + 1));
}

} // namespace tv
