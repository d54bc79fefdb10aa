/*
 * Swaps the game clip between its screens, keeping one Screen object for the frame on show. The
 * chosen slot outlives the screens and decides which briefing, level or endless run comes next.
 */
#include "chapters/dozelip/GameStage.hpp"

#include "chapters/dozelip/Menus.hpp"
#include "chapters/dozelip/SceneSounds.hpp"
#include "chapters/dozelip/play/EndlessRun.hpp"
#include "chapters/dozelip/play/LevelPlay.hpp"
#include "chapters/dozelip/results/LoseScreen.hpp"
#include "chapters/dozelip/results/ResultScreen.hpp"

namespace tv::dozelip {

GameStage::GameStage(const ClipSource& source)
    : MovieClip(source), screen_(make<TitleScreen>(*this)) {
    playSceneSoundsOf(*this);
}

template <class NextScreen, class... Args>
void GameStage::show(const Frame& frame, const Args&... args) {
    // The old screen goes while its own frame still stands, and the new one is made after the
    // jump, since its constructor looks up clips on the new frame.
    screen_ = nullptr;
    gotoAndStop(frame);
    screen_ = make<NextScreen>(*this, args...);
}

void GameStage::choose(int slot) {
    slot_ = slot;
    show<Briefing>("DESCRIPTION");
}

void GameStage::startPlay() {
    if (isEndless()) {
        // Slot 5 is held to the last level by level(), so the label here is "lbllevel4".
        show<EndlessRun>(level().frameLabel());
    } else {
        show<LevelPlay>(level().frameLabel());
    }
}

void GameStage::showResult(const Outcome& outcome) {
    show<ResultScreen>("LEVEL_COMPLETE", outcome);
}

void GameStage::showLoss(const Outcome& outcome) {
    show<LoseScreen>("GAMEOVER_ANIM", outcome);
}

void GameStage::timePause(bool isPaused) {
    if (screen_) {
        screen_->timePause(isPaused);
    }
}

} // namespace tv::dozelip
