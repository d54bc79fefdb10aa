#pragma once

#include "chapters/dozelip/Dozelip.hpp"
#include "chapters/dozelip/Outcome.hpp"
#include "chapters/dozelip/Screen.hpp"
#include "kit/progress/LossUnlock.hpp"

namespace tv::dozelip {

// The game clip. It knows the way from each screen to the next, and what outlasts a screen.
class GameStage : public MovieClip {
public:
    explicit GameStage(const ClipSource& source);

    const Level& level() const { return levels.at(std::min(slot_, lastLevel) - 1); }
    bool isEndless() const { return slot_ == endlessSlot; }
    // The level's number, or endlessSlot.
    int slot() const { return slot_; }
    // What a win unlocks, and where Next leads.
    int nextSlot() const { return level().number + 1; }

    // Shows the briefing of a level or of the endless mode.
    void choose(int slot);
    void startPlay();
    void showResult(const Outcome& outcome);
    void showLoss(const Outcome& outcome);

    void timePause(bool isPaused);

    // Losses towards the three that unlock the next level, the endless mode after the last.
    kit::LossUnlock levelLoseTime{lastLevel, kit::LossUnlock::LastLevel::Counted};
    // The popup that explains a lost life shows once a visit.
    bool losePopupOnce = false;

private:
    template <class NextScreen, class... Args>
    void show(const Frame& frame, const Args&... args);

    int slot_ = 1;
    Ref<Screen> screen_;
};

} // namespace tv::dozelip
