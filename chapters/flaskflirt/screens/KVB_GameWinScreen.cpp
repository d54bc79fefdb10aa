/*
 * Shows the won level, reveals its hidden feeling and rewards the player. A level with a successor
 * is recorded and gets the next button; the last one reports the chapter as completed instead.
 * setUI() has to come before all that looks up clips.
 */
#include "chapters/flaskflirt/screens/KVB_GameWinScreen.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "chapters/flaskflirt/game/KVB_GameScreen.hpp"
#include "kit/Kit.hpp"

#include <array>

namespace tv::flaskflirt {
namespace {

using kit::Hub;
using Vars = KVB_GameVariables;

// The label of each level's hidden third flask.
constexpr std::array<int, KVB_GameConstants::MAX_LEVELS> hiddenEmotionCells{12, 15, 18, 20};
// Level 3 has none.
constexpr std::array<std::string_view, KVB_GameConstants::MAX_LEVELS> achievements{
    "ACH_48", "ACH_49", "", "ACH_50"};

} // namespace

void KVB_GameWinScreen::initialize() {
    setUI("KVB_GameWinScreenUI");
    const unsigned level = Vars::currentLevel;
    MovieClip& flask = UI().clip("flask_mc");
    flask.gotoAndStop(static_cast<int>(level) + 1);
    Hub::logEvent("VIALX - Win " + levelTag());
    dressUp(cell::levelComplete);
    // The flask stands on frame level + 1, so frame - 1 is the level again: level 1 is on frame 2
    // and takes entry 1, cell 15, Romance.
    flask.text("txt").setText(Hub::chapterTxt().cell(
        hiddenEmotionCells.at(static_cast<std::size_t>(flask.currentFrame() - 1))));
    Hub::send(stageEvent::showBottomBanner);
    kit::sounds().playSound(sound::intro);

    if (level + 1 < KVB_GameConstants::MAX_LEVELS) {
        Vars::recordWin(level);
        addListener(UI().child("next_btn"), event::click, &KVB_GameWinScreen::onNext);
        UI().text("next_btn.txt").setText(Hub::chapterTxt().cell(cell::nextLevel));
    } else {
        UI().gotoAndStop(2);
        Hub::send(stageEvent::chapterCompleted);
    }
    if (const std::string_view name = achievements.at(level); !name.empty()) {
        Hub::unlockAchievement(std::string(name));
    }
    wirePlayAgainAndLevelSelect();
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp});
    wireShopButtons();
}

// Wired only when a next level exists, so the increment stays within LEVELS: from 2 it reaches 3,
// the last index.
void KVB_GameWinScreen::onNext() {
    ++Vars::currentLevel;
    switchTo<KVB_GameScreen>();
}

} // namespace tv::flaskflirt
