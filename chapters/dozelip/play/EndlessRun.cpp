#include "chapters/dozelip/play/EndlessRun.hpp"

#include "chapters/dozelip/GameStage.hpp"

namespace tv::dozelip {
namespace {

constexpr int onlyLife = 2; // The middle icon.
constexpr double resultDelayMs = 2000;
// The longer the couple has kissed, the sooner the onlookers are at their windows: a frame sooner
// for every so many seconds, so that even a careful couple is caught in the end.
constexpr int secondsPerFrameOfHurry = 10;

const char* timeBand(int seconds) {
    if (seconds <= 30) {
        return "Within 30 Sec";
    }
    if (seconds < 60) {
        return "31 to 60 Sec";
    }
    return seconds <= 90 ? "1 to 1:30 Mins" : "1:31 & above Mins";
}

} // namespace

EndlessRun::EndlessRun(GameStage& game) : KissLoop(game) {
    for (const char* name :
         {"scoretxtfield", "score", "passion_txt", "passionBar", "life1Mc", "life3Mc"}) {
        game.child(name).visible = false;
    }
    showTime(0);
    couple().on(Couple::kissBegan, this, [this] { clock().start(); });
    couple().on(Couple::kissEnded, this, [this] { clock().stop(); });
}

void EndlessRun::gameFn() {
    if (caught_ || !couple().handTouch()) {
        return;
    }
    if (const Watcher* catcher = lineup().step(couple().isKissing())) {
        gameOverAction(*catcher);
    }
}

void EndlessRun::notifier() {
    showTime(++seconds_);
    lineup().hurry(seconds_ / secondsPerFrameOfHurry);
}

void EndlessRun::gameOverAction(const Watcher& catcher) {
    caught_ = true;
    showCatch(onlyLife);
    Hub::logEvent("DZL - End Endless Mode", {{"Properties", timeBand(seconds_)}});
    // The shout comes second, or the change of music would cut it off.
    sounds().switchMusic(sound::intro);
    sounds().playSound(catcher.shout(), false);
    setTimeout(resultDelayMs, this, &EndlessRun::delayTime);
}

void EndlessRun::delayTime() {
    game().showResult({.kissSeconds = seconds_});
}

} // namespace tv::dozelip
