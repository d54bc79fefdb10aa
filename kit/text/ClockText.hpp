#pragma once

#include <string>

namespace tv::kit {

// Minutes and seconds, each of at least two digits: 65 is "01:05". Less than nothing is "00:00".
std::string clockText(int seconds);

} // namespace tv::kit
