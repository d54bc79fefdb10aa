#pragma once

#include "kit/sound/SoundManager.hpp"
#include "kit/timeline/GameObj.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <optional>

namespace tv::kit {

// Names from contract/Events.hpp, sent in this order.
using StageEvents = std::vector<std::string_view>;

// A clip of the library, and where on the root it goes.
struct PlacedClip {
    std::string clip;
    // Without one it stands whole in the stage's lower left corner.
    std::optional<Point> position;
};

struct TileLook {
    // Without one the tile stays on its frame.
    std::optional<Frame> frame;
    double alpha = 1;
};

struct LevelSelectOptions {
    // Empty for a chapter without a level select.
    std::string clip = "levelSelect";
    Point position;

    // On the way there, in this order: all sounds stop, the music starts, the events go out.
    bool stopsSounds = true;
    std::string music;
    StageEvents eventsOnOpening;

    TileLook unlocked{1};
    TileLook locked{2};

    // On a press of an open tile, before the level starts.
    std::vector<std::string> logOnPress;
    StageEvents eventsOnPress;
    bool stopsSoundsOnPress = false;
};

// For doLevelWin() and doGameOver(), which both stop all sounds.
struct EndScreenOptions {
    std::string levelWinClip = "levelWin";
    std::string gameOverClip = "gameOver";
    Point position;
    std::string music;
    StageEvents eventsOnOpening;
};

// All that differs between the timeline chapters' roots without needing code.
struct DocumentOptions {
    // When the root leaves its first frame for `firstScreen`.
    enum class Gate {
        Never,
        AfterLoading, // On the first frame tick after the module has loaded.
        Held,         // On that tick and every later one.
        OnStage,
    };
    enum class StoreSetUp {
        AtOnce,
        OnStage,
        ByChapter, // It calls initSharedObjectData() from a frame script.
    };

    std::string clip = "root";
    GameObj record;
    SoundOptions sound;
    StoreSetUp storeSetUp = StoreSetUp::AtOnce;

    Gate gate = Gate::Never;
    std::string firstScreen;
    // The root's child `loadingProgress` shows as it is drawn, or else follows the loading unseen.
    bool showsLoadingBar = false;

    // False leaves the chapter running under a pause.
    bool followsLifeCycle = true;
    // What a resume and a close set.
    double frameRate = defaultFrameRate;

    PlacedClip muteButton{"kit.volumeControl"};
    LevelSelectOptions levelSelect;
    EndScreenOptions endScreens;
};

} // namespace tv::kit
