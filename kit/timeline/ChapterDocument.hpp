#pragma once

#include "kit/bridge/ChapterRoot.hpp"
#include "kit/timeline/LoadingProgress.hpp"
#include "kit/timeline/ORVGameOver.hpp"
#include "kit/timeline/ORVLevelSelect.hpp"
#include "kit/timeline/ORVLevelWin.hpp"
#include "kit/timeline/VolumeControl.hpp"

namespace tv::kit {

// The root of a timeline chapter: load gate, progress store, pause and resume, the mute button,
// and the routes between the overlays and the chapter's levels. It starts stopped on frame 1.
// A chapter gives it its options, adds its frame scripts and overrides the hooks that it needs.
class ChapterDocument : public ChapterRoot, public MovieClip {
public:
    const DocumentOptions& options() const { return options_; }

    // Progress. A flush before the set-up writes nothing.
    GameObj& gameObj() { return options_.record; }
    LocalStore& sharedObjectData() const { return sharedObjectData_; }
    void initSharedObjectData();
    void flushSharedObjectData();

    // For buttons; Hub::sendOnClick() does the same in one line.
    void onRateClick() { send(stageEvent::rateUs); }
    void onmoreClick() { send(stageEvent::showMoreGames); }
    void onAchievementsClick() { send(stageEvent::achievements); }

    // Makes the mute button once, and adds it unless the root holds it.
    VolumeControl& createVolumeControl();
    // Null until then.
    VolumeControl* vc() const { return vc_.get(); }
    // Puts the mute button, then the root's child `maskClip`, above everything else.
    void raiseWidgets();

    // Routes. Each first closes the open overlays.
    virtual void orvLevelSelect();
    void levelSelectBtnHandler(int levelNum);
    // Replays after a win (true) or a loss (false).
    void orvGameOver(bool resetStatus);
    void orvSkipLevel();
    void callGameWin();
    void closeOverlays();

    // The end overlays. The game-over overlay comes after `seconds`, counted in frame ticks.
    void doLevelWin(double score, int level);
    void doGameOver(const std::string& type, bool skip, int level, double seconds = 0);
    // The level that the last end overlay was about.
    int endedLevel() const { return endedLevel_; }

    // From the hub's pause to its resume.
    bool isPaused() const { return paused_; }

protected:
    explicit ChapterDocument(DocumentOptions options);

    // Where the routes lead.
    virtual void startLevel(int /*levelNum*/) {}
    virtual void skipLevel() {}
    virtual void playAgainWin() {}
    virtual void playAgainLose() {}
    virtual void gameComplete() {}

    // For the chapter's timers, which a pause does not stop; its tweens and delayed calls are held
    // already. Two pauses can come in a row, and a resume without a pause.
    virtual void pauseGame() {}
    virtual void resumeGame() {}

    // For overlays of the chapter's own class: `return make<MyLevelSelect>(source);`.
    virtual Ref<ORVLevelSelect> makeLevelSelect(const ClipSource& source);
    virtual Ref<ORVLevelWin> makeLevelWin(const ClipSource& source);
    virtual Ref<ORVGameOver> makeGameOver(const ClipSource& source);

    void onPauseGame();
    void onResumeGame();
    void onCloseGame();

private:
    void onAdded();
    void onCompletelyDownloaded();
    void onEnter();
    void onProgressMade(Event& progress);
    void endPause();

    void showLevelSelection();
    void beginEndScreen();
    void runTimer();
    void addCustomGameOver();
    void showOverlay(Overlay& overlay, Point position);

    DocumentOptions options_;
    LocalStore& sharedObjectData_;
    bool storeIsSetUp_ = false;
    std::optional<LoadingProgress> loadingProgress_;
    bool paused_ = false;
    bool pauseMuteState_ = false;
    Ref<VolumeControl> vc_;
    Ref<ORVLevelSelect> customLevelSelect_;
    Ref<ORVLevelWin> customLevelWin_;
    Ref<ORVGameOver> customGameOver_;
    std::string gameOverType_;
    bool skipOption_ = false;
    int endedLevel_ = 0;
    int ticksToGameOver_ = 0;
};

} // namespace tv::kit
