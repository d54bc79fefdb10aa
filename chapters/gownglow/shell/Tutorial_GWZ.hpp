#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::gownglow {

class Game_GWZ;

// The five tutorial pages on the game timeline's "tutorial" frame. Page 2 runs straight on to
// page 3; the player leaves by skipping or by finishing on page 5.
class Tutorial_GWZ : public MovieClip {
public:
    explicit Tutorial_GWZ(const ClipSource& source);

    static constexpr int pageCount = 5;

private:
    void onStart();
    void onNext();
    void onSkip();
    void onFinish();
    void wireSkipAndNext();
    // True on the first visit, which goes on to level 1.
    bool leave();
    Game_GWZ& game() const;
};

} // namespace tv::gownglow
