#pragma once

#include "kit/timeline/Overlay.hpp"

namespace tv::kit {

// The level-complete overlay, with the buttons `btn_playAgain`, `btn_nextLevel`, `btn_continue`
// and `btn_levelSelect`.
class ORVLevelWin : public Overlay {
public:
    using Overlay::Overlay;

    // Keeps the best score, unlocks the next level and saves. Then it shows "high" if the score
    // has reached the best so far, else "custom", where the clip has those labels.
    virtual void init(double score, int level);

protected:
    void levelBtnListener(std::string_view button) override;
};

} // namespace tv::kit
