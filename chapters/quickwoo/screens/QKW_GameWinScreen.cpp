/*
 * Shows the won-date ending, logs it, grants achievements, and then either completes the chapter
 * or unlocks the next level. The unlock happens on arrival, so it does not wait for a tap on Next.
 */
#include "chapters/quickwoo/screens/QKW_GameWinScreen.hpp"

#include "chapters/quickwoo/game/QKW_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_GameWinScreen::initialize() {
    showEnding("QKW_GameWinScreenUI", Pose::Pleased, cell::winTexts);
    Hub::logEvent(QKW_GameVariables::dateEvent("Win"));
    Hub::send(stageEvent::showTopBanner);
    kit::sounds().playSound(sound::intro);
    kit::sounds().playSound(sound::win, false);
    grantAchievements();

    if (QKW_GameVariables::isLastLevel()) {
        UI().gotoAndStop("lastDate");
        Hub::send(stageEvent::chapterCompleted);
    } else {
        QKW_GameVariables::unlockNextLevel();
        addListener(UI().child("next_btn"), event::click, &QKW_GameWinScreen::onNext);
    }
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp});
}

void QKW_GameWinScreen::grantAchievements() {
    const bool wonAMan = QKW_GameVariables::gender() == QKW_GameVariables::male;
    if (wonAMan) {
        Hub::unlockAchievement("ACH_42");
    }
    if (QKW_GameVariables::isLastLevel()) {
        Hub::unlockAchievement("ACH_43");
        if (wonAMan) {
            Hub::unlockAchievement("ACH_44");
        }
    }
}

void QKW_GameWinScreen::onNext() {
    // Next gets its listener only when this is not the last level, so the step stays inside the
    // list. It comes before the switch so that the game screen starts with the new level.
    ++QKW_GameVariables::currentLevel;
    switchTo<QKW_GameScreen>();
}

} // namespace tv::quickwoo
