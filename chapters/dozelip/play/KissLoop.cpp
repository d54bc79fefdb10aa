/*
 * Sets up the couple, the watchers and the clock, and drives the subclass from the frame tick. The
 * couple is armed on the second tick, just before the first gameFn(); starting the clock is left
 * to the subclass.
 */
#include "chapters/dozelip/play/KissLoop.hpp"

#include "chapters/dozelip/GameStage.hpp"
#include "kit/text/ClockText.hpp"

namespace tv::dozelip {

KissLoop::KissLoop(GameStage& game)
    : Screen(game), couple_(game), lineup_(game, game.level()),
      clock_(Listener(this, &KissLoop::notifier)) {
    if (game.level().number == 1) {
        Hub::showBottomBanner();
    }
    Hub::logEvent("DZL - Start Screen");
    Hub::showBottomMiniBanner();
    Hub::logEvent("Start Screen");
    game.on(event::enterFrame, this, &KissLoop::startGameEnterFrame);
}

void KissLoop::startGameEnterFrame() {
    // The first tick only shows the scene.
    constexpr int firstPlayingTick = 2;
    if (++ticks_ == firstPlayingTick) {
        couple_.arm();
    }
    if (ticks_ >= firstPlayingTick) {
        gameFn();
    }
}

void KissLoop::showCatch(int life) {
    // disarm() may put the couple back to Idle, so it has to come before the Caught pose.
    couple_.disarm();
    couple_.show(Couple::Pose::Caught);
    clock_.stop();
    if (life > 0) {
        game().clip("life" + std::to_string(life) + "Mc").gotoAndStop("OFF");
    }
}

void KissLoop::showTime(int seconds) {
    game().text("timeMc.timeDisplay").setText(kit::clockText(seconds));
}

} // namespace tv::dozelip
