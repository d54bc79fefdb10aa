#pragma once

namespace tv::gownglow {

// Stars of a stored score against its level's reference: one below 60 percent, two below 95,
// three from there; none without a score or a reference.
int storedStars(double score, double reference);
// The frame of a level tile's star band: 1 without a score, then 2 to 5 by 33, 66, 80 and 95
// percent, and 7 from 95.
int starBandFrame(double score, double reference);

} // namespace tv::gownglow
