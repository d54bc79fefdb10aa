/*
 * Shows the winning texts and unlocks the level's achievement, then either unlocks the next level
 * and connects the button to it or, after the last level, reports the chapter as completed.
 */
#include "chapters/tiptoad/screens/TPD_GameWinScreen.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "chapters/tiptoad/game/TPD_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

namespace {
// Indexed by the level, from 0: the first room gives "ACH_33".
constexpr const char* achievements[] = {"ACH_33", "ACH_34", "ACH_35"};
} // namespace

void TPD_GameWinScreen::initialize() {
    showEnding("TPD_GameWinScreenUI", cell::winLines, "playAgain_btn");
    // Every win unlocks its level's achievement again; the hub keeps only the first.
    Hub::unlockAchievement(achievements[TPD_GameVariables::currentLevel]);
    Hub::logEvent(TPD_GameVariables::levelEvent("Win"));
    Hub::send(stageEvent::showBottomBanner);
    kit::sounds().playSound(sound::intro);

    if (TPD_GameVariables::isLastLevel()) {
        // No listener is added for next_btn here, so onNext cannot raise currentLevel past the
        // last room.
        UI().gotoAndStop(2);
        Hub::send(stageEvent::chapterCompleted);
    } else {
        TPD_GameVariables::unlockNextLevel();
        addListener(UI().child("next_btn"), event::click, &TPD_GameWinScreen::onNext);
    }
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp});
}

void TPD_GameWinScreen::onNext() {
    // Must come before the switch, as the game screen reads currentLevel when it sets itself up.
    ++TPD_GameVariables::currentLevel;
    switchTo<TPD_GameScreen>();
}

} // namespace tv::tiptoad
