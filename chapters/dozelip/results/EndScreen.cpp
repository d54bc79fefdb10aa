/*
 * Shares the steps that follow a finished game: reporting its end, waking the side buttons and
 * leaving for a briefing. A derived screen calls announce() early and animFinish() once its
 * animation is over, so a tap made before that finds no listener. leaveFor() hides the yo-yo that
 * announce() showed, and only then picks the slot.
 */
#include "chapters/dozelip/results/EndScreen.hpp"

#include "chapters/dozelip/DocumentClass_DZL.hpp"
#include "chapters/dozelip/GameStage.hpp"
#include "kit/timeline/ButtonLooks.hpp"

namespace tv::dozelip {

void EndScreen::announce() {
    Hub::logEvent("End Screen");
    Hub::logEvent("DZL - End Screen");
    Hub::send({stageEvent::showYoYo, stageEvent::showBottomBanner});
}

void EndScreen::animFinish(MovieClip& animation) {
    animation.child("mail_share").on(event::click, this, [] { document().onVipClick(); });
    animation.child("rate_us_btn").on(event::click, this, [] { document().onRateClick(); });
    animation.child("more_games_btn").on(event::click, this, [] {
        document().flushSharedObjectData();
        document().onmoreClick();
    });
    Hub::checkInterstitial();
}

void EndScreen::wire(MovieClip& button, const Listener& onClick) {
    kit::lightUnderPointer(button);
    button.addEventListener(event::click, onClick);
}

void EndScreen::onKissAgainBtnClick() {
    Hub::logEvent("DZL - Replay Kiss Again");
    leaveFor(game().slot());
}

void EndScreen::leaveFor(int slot) {
    Hub::send({stageEvent::showBottomBanner, stageEvent::hideYoYo});
    game().choose(slot);
}

} // namespace tv::dozelip
