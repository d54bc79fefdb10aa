#pragma once

namespace tv::kit {

// A score as a percentage of its reference, rounded down. Without a reference any score is 100.
int percentOf(double score, double reference);

// Half stars, from 0 to 6. A clip of stars shows the value on frame value + 1.
int starValue(double score, double reference);

} // namespace tv::kit
