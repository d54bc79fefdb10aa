/*
 * Shows the stars of the level just won, records them, and offers the next level unless this was
 * the last. It reads the level and stars that the game screen left in GBS_GameVariables, so
 * currentLevel must stay on the won level until onNext moves it.
 */
#include "chapters/globesmack/screens/GBS_GameWinScreen.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "chapters/globesmack/game/GBS_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

namespace {
constexpr std::array<std::string_view, GBS_GameConstants::MAX_LEVELS> messages{"I", "J", "K", "L",
                                                                               "M"};
constexpr std::array<std::string_view, GBS_GameConstants::MAX_LEVELS - 1> levelAchievements{
    "ACH_22", "ACH_23", "ACH_24", "ACH_25"};
} // namespace

void GBS_GameWinScreen::initialize() {
    const int level = GBS_GameVariables::currentLevel;
    const int stars = GBS_GameVariables::currentLevelStars;
    setUI("GBS_GameWinScreenUI");
    label("w_txt", messages.at(level), "btns.playAgain_btn", "btns.btn_levelSelect");
    Hub::logEvent("End Screen");
    Hub::send(stageEvent::showTopBanner);
    kit::sounds().playSound(sound::win);
    UI().gotoAndStop(level + 1);

    GBS_GameVariables::recordWin(stars);
    // The last level has no next button to wire and no entry in levelAchievements, whose four
    // entries end at index 3; at(4) would throw.
    if (GBS_GameVariables::isLastLevel()) {
        Hub::unlockAchievement("ACH_26");
        Hub::unlockAchievement("ACH_21");
        UI().clip("btns").gotoAndStop(2);
        Hub::send(stageEvent::chapterCompleted);
    } else {
        UI().text("btns.next_btn.txt").setText(Hub::chapterTxt()["H"]);
        addListener(UI().child("btns.next_btn"), event::click, &GBS_GameWinScreen::onNext);
        Hub::unlockAchievement(std::string(levelAchievements.at(level)));
    }
    takeReplayTaps("btns.playAgain_btn", "btns.btn_levelSelect");
    // 0 to 3 stars show frames 1 to 4.
    UI().clip("stars_mc").gotoAndStop(stars + 1);
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp});
    takeHubTaps();
    Hub::logEvent(GBS_GameVariables::levelEvent("Win"),
                  {{"Property", std::to_string(stars) + " Stars"}});
}

void GBS_GameWinScreen::onNext() {
    // Raised before the event is built, so that it names the level about to start: after level 0
    // it reads "GBS - Start (2)". The button is wired only below the last level, which keeps the
    // index within the table.
    ++GBS_GameVariables::currentLevel;
    Hub::logEvent(GBS_GameVariables::levelEvent("Start"), {{"Source", "Win Screen"}});
    switchTo<GBS_GameScreen>();
}

} // namespace tv::globesmack
