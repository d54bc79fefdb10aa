#pragma once

#include "kit/timeline/Overlay.hpp"

namespace tv::kit {

// The game-over overlay: frame 2 for a loss, frame 3 for a completed chapter. On frame 2 the
// group `mc_playAgainAll` holds `btn_tryAgain`, with `btn_nextLevel` on its first frame only.
// A chapter with another layout overrides init() and wire()s its buttons; those named
// `btn_tryAgain`, `btn_playAgain`, `btn_nextLevel` and `btn_levelSelect` are routed here.
class ORVGameOver : public Overlay {
public:
    using Overlay::Overlay;

    virtual void init(const std::string& type, bool skip, int level);

protected:
    void levelBtnListener(std::string_view button) override;
};

} // namespace tv::kit
