#pragma once

#include "chapters/gownglow/finale/DressUp_GWZ.hpp"
#include "kit/progress/LossUnlock.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::gownglow {

// The game timeline: its frames are the title, the level dispatcher, the end screens, the
// tutorial, the six boards and the finale.
class Countdown_GWZ;
class LevelObject_GWZ;

class Game_GWZ : public MovieClip {
public:
    explicit Game_GWZ(const ClipSource& source);

    static void bindClips(ClipLibrary& library);

    int level = 1;
    double score = 0;
    int layoutValue = 0;
    bool animFinish = false;
    kit::LossUnlock levelLoseTime{7, kit::LossUnlock::LastLevel::NotCounted};
    // Rows are the board levels, columns the slots; 1 where the item is unlocked.
    std::array<std::array<int, 3>, 6> assetArray{};
    // What she wore when the finale was done, for the chapter-complete screen.
    Outfit outfit{};

    LocalStore& sharedObjectDataNew() const { return store_; }
    void rebuildAssetArray();

    Countdown_GWZ& countdown() const;
    // Only on the board frames.
    LevelObject_GWZ& board() const;
    bool isOnBoard() const;

    // The level timer of a board stops under the hub's pause.
    void pauseBoard();
    void resumeBoard();

private:
    void onTitle();
    void onPlay();
    void onGame();
    void onTutorial();
    void onBoard();
    void onWin();
    void onGameComplete();
    void watchWinAnimation();

    LocalStore& store_;
};

// The unlock key of a board level's slot: asset11 to asset63.
std::string assetKey(int level, int slot);

} // namespace tv::gownglow
