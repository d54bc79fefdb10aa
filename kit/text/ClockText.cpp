/*
 * Splits seconds into minutes and a rest; hours have no field of their own, so 3725 gives "62:05".
 */
#include "kit/text/ClockText.hpp"

#include <algorithm>

namespace tv::kit {

std::string clockText(int seconds) {
    const auto twoDigits = [](int number) {
        return (number < 10 ? "0" : "") + std::to_string(number);
    };
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace tv::kit
