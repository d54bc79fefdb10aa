#pragma once

#include "kit/timeline/DocumentOptions.hpp"
#include "kit/timeline/Overlay.hpp"

namespace tv::kit {

// One tile of the level select.
struct LevelData {
    MovieClip& clip;
    int levelNum;
    bool isUnlocked;
};

// The level select, set up by LevelSelectOptions. It has a clip `level_N` for each unlock flag,
// whose child `btn`, or else the whole tile, takes the press. A tile's `id_txt` shows its number
// and its `InnerMc` stands on the frame of that number, where it has them.
class ORVLevelSelect : public Overlay {
public:
    using Overlay::Overlay;

    // Called once it is on the root. Override it for a tally.
    virtual void init();

protected:
    // Called for each tile once it has its locked or unlocked look.
    virtual void dressTile(const LevelData& /*tile*/) {}

private:
    void enableDisableLevel(const LevelData& tile);
    void onClick(int levelNum);
};

} // namespace tv::kit
