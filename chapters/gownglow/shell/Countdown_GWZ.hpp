#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::gownglow {

class Game_GWZ;

// The story popup over a board or the finale: it waits on frame 1, shows the level's story from
// frame 2, takes one tap on frame 3, then counts down to the board's level timer.
class Countdown_GWZ : public MovieClip {
public:
    explicit Countdown_GWZ(const ClipSource& source);

    static constexpr int countdownEnd = 64;
    static constexpr int spareEnd = 67;
    static constexpr int introLoopFrom = 150;
    static constexpr int goButtonFrame = 151;
    static constexpr int introEnd = 271;

private:
    void onTap();
    void onCountdownEnd();
    Game_GWZ& game() const;
};

} // namespace tv::gownglow
