/*
 * Drives the story popup with scripts on its own frames. Frame 1 hides it, and playing from frame
 * 2 shows it, sets its text and stops on frame 3 for a tap. The tap plays on from a label chosen
 * by the level; at the end of the count-down a board's timer is started and the popup returns to
 * frame 1.
 */
#include "chapters/gownglow/shell/Countdown_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/board/LevelObject_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "kit/Kit.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::gownglow {

Countdown_GWZ::Countdown_GWZ(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, [this] {
        stop();
        visible = false;
    });
    addFrameScript(2, this, [this] {
        visible = true;
        text("txtTap").setText(kit::Hub::chapterTxt()["W"]);
    });
    addFrameScript(3, this, [this] {
        stop();
        // Level 1 shows story frame 2, and the finale, level 7, shows frame 8.
        clip("mc_txt").gotoAndStop(game().level + 1);
        on(event::click, this, &Countdown_GWZ::onTap);
    });
    addFrameScript(countdownEnd, this, &Countdown_GWZ::onCountdownEnd);
    addFrameScript(spareEnd, this, [this] { gotoAndStop(1); });
    addFrameScript(introLoopFrom, this, [this] { gotoAndPlay("arrow1"); });
    addFrameScript(goButtonFrame, this, [this] {
        child("_letsgo1").on(event::click, this, [this] { gotoAndStop(1); });
    });
    addFrameScript(introEnd, this, [this] { gotoAndPlay("arrow"); });
}

Game_GWZ& Countdown_GWZ::game() const {
    return dynamic_cast<Game_GWZ&>(*parent());
}

void Countdown_GWZ::onTap() {
    // Removed at the first tap, so a second one can't restart the count-down; frame 3 adds it
    // again next time.
    off(event::click, this, &Countdown_GWZ::onTap);
    gotoAndPlay(game().level < finaleLevel ? "start" : "dress");
}

void Countdown_GWZ::onCountdownEnd() {
    // The finale has no level timer to start, so it only hides the popup.
    if (game().level < finaleLevel) {
        kit::Hub::showBottomMiniBanner();
        game().board().startTimer();
    }
    gotoAndStop(1);
}

} // namespace tv::gownglow
