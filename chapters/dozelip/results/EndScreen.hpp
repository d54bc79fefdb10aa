#pragma once

#include "chapters/dozelip/Dozelip.hpp"
#include "chapters/dozelip/Outcome.hpp"
#include "chapters/dozelip/Screen.hpp"

namespace tv::dozelip {

// What the result and the lose screen have in common. Their buttons do nothing until the
// animation has all but ended.
class EndScreen : public Screen {
protected:
    EndScreen(GameStage& game, const Outcome& outcome) : Screen(game), outcome_(outcome) {}

    const Outcome& outcome() const { return outcome_; }

    // Tells the analytics and the hub that play is over.
    static void announce();
    // On the animation's last frame: wires the side buttons and offers an interstitial.
    void animFinish(MovieClip& animation);

    static void wire(MovieClip& button, const Listener& onClick);
    void onKissAgainBtnClick();
    // To the briefing of that level, or of the endless mode.
    void leaveFor(int slot);

private:
    Outcome outcome_;
};

} // namespace tv::dozelip
