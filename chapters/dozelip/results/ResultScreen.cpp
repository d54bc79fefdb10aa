/*
 * Shows the popup after a win or an endless run and stores what was gained. The constructor
 * reports a win at once and hooks frame scripts, so that the keepsake and the buttons are filled
 * in as the popup reaches their frames. An endless run jumps straight to the panel and shows its
 * kiss time in place of the score. Progress is saved in the same step that wires the buttons.
 */
#include "chapters/dozelip/results/ResultScreen.hpp"

#include "chapters/dozelip/DocumentClass_DZL.hpp"
#include "chapters/dozelip/GameStage.hpp"
#include "kit/text/ClockText.hpp"

#include <sstream>

namespace tv::dozelip {
namespace {

// Frames of the popup.
constexpr int panelFrame = 85;
constexpr int keepsakeFrame = 98;
constexpr int buttonsFrame = 108;

// By the lives left.
constexpr std::array ratings{"Good", "Better", "Best"};

// A time that cannot be read counts as none.
long long secondsIn(const std::string& time) {
    // "2:05" reads as 2 * 60 + 5 = 125 seconds; a failed read gives 0, which any positive time
    // beats.
    std::istringstream stream(time);
    int minutes = 0;
    char colon = 0;
    int seconds = 0;
    return stream >> minutes >> colon >> seconds ? minutes * 60LL + seconds : 0;
}

} // namespace

ResultScreen::ResultScreen(GameStage& game, const Outcome& outcome)
    : EndScreen(game, outcome), popup_(game.clip("levelCompleteMc")) {
    sounds().switchMusic(sound::intro);
    if (!game.isEndless()) {
        reportWin();
    }
    announce();

    popup_.clip("bg").gotoAndStop(game.level().number);
    popup_.clip("kissPicture").gotoAndStop(game.slot());
    popup_.addFrameScript(keepsakeFrame, this, &ResultScreen::showKeepsake);
    popup_.addFrameScript(buttonsFrame, this, &ResultScreen::threeBtnListen);
    popup_.addFrameScript(popup_.totalFrames(), this, [this] { animFinish(popup_); });
    if (game.isEndless()) {
        popup_.gotoAndPlay(panelFrame);
        showKissTime();
    } else {
        popup_.addFrameScript(panelFrame, this, &ResultScreen::showScore);
    }
}

void ResultScreen::reportWin() {
    const Level& level = game().level();
    const int lives = outcome().livesLeft;
    // Three lives left give index 2, Best. With none left at() would throw, so a win must come
    // with one to three lives.
    Hub::logEvent(level.analyticsName("Win"), {{"Properties", ratings.at(lives - 1)}});
    if (level.number == 1 && lives == livesAtStart) {
        Hub::unlockAchievement("ACH_13");
    }
    if (level.number == lastLevel) {
        Hub::send(stageEvent::chapterCompleted);
        Hub::unlockAchievement("ACH_14");
        Hub::unlockAchievement("ACH_15");
    }
}

void ResultScreen::showScore() {
    popup_.child("scoreBar_mc").visible = false;
    MovieClip& meter = popup_.clip("hotnessmeter_mc");
    meter.gotoAndStop(outcome().livesLeft);
    meter.text("score").setText(outcome().scoreAdd);
}

void ResultScreen::showKissTime() {
    const int seconds = outcome().kissSeconds;
    const std::string time = seconds > 0 ? kit::clockText(seconds) : "0:0";
    Value& best = document().gameObj()._bestTIME;
    // Only a longer time replaces the record, so a tie writes nothing. best is a reference into
    // the record, so the text set below shows the new value.
    if (seconds > secondsIn(best.asString())) {
        best = time;
        document().flushSharedObjectData();
    }
    popup_.child("hotnessmeter_mc").visible = false;
    popup_.text("scoreBar_mc.time_seconds").setText(time);
    popup_.text("scoreBar_mc.bestTIME").setText(best.asString());
}

void ResultScreen::showKeepsake() {
    MovieClip& keepsake = popup_.clip("completeLevelPopup_mc");
    keepsake.gotoAndStop(game().level().number);
    keepsake.visible = !game().isEndless();
}

void ResultScreen::saveProgress() {
    GameObj_DZL& record = document().gameObj();
    record.unlock(game().nextSlot());
    const int index = game().level().number - 1;
    // Level 1 is stored at index 0. A replay with a lower or equal score leaves the old one.
    if (outcome().scoreAdd > record._levelScore[index].asNumber()) {
        record._levelScore.set(index, outcome().scoreAdd);
    }
    document().flushSharedObjectData();
}

void ResultScreen::threeBtnListen() {
    // The strip must be on its frame before its buttons are looked up: 3 for endless, 2 after the
    // last level, 1 otherwise.
    MovieClip& buttons = popup_.clip("combine_mc");
    if (game().isEndless()) {
        buttons.gotoAndStop(3);
        Hub::send(stageEvent::chapterCompleted);
    } else {
        buttons.gotoAndStop(game().level().number == lastLevel ? 2 : 1);
        wire(buttons.clip("next_mc"), {this, &ResultScreen::onNextBtnClick});
    }
    saveProgress();
    wire(buttons.clip("kissAgain_mc"), {this, &ResultScreen::onKissAgainBtnClick});
    wire(buttons.clip("levelSelect_mc"), {this, &ResultScreen::onLevelSelectBtnClick});
}

void ResultScreen::onNextBtnClick() {
    game().levelLoseTime.restart();
    leaveFor(game().nextSlot());
}

void ResultScreen::onLevelSelectBtnClick() {
    Hub::showBottomBanner();
    document().orvLevelSelect();
}

} // namespace tv::dozelip
