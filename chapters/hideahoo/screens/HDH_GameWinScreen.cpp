/*
 * Records a won level and then shows it. The stars come from the level's bonus value, the next
 * level is unlocked, the stars are stored and achievements are checked before the panel is filled.
 * The shared current level moves on only when the player clicks next, which leads straight into a
 * new game screen.
 */
#include "chapters/hideahoo/screens/HDH_GameWinScreen.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/HDH_Levels.hpp"
#include "chapters/hideahoo/game/HDH_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

using kit::Hub;
using Vars = HDH_GameVariables;

void HDH_GameWinScreen::initialize() {
    setUI("HDH_GameWinScreenUI");
    Hub::logEvent("End Screen");
    UI().text("mc.l_txt").setText(Hub::chapterTxt()["H"]);
    label("mc.select_btn", "I");
    label("mc.playAgain", "J");
    label("mc.rateUS_btn", "L");
    Hub::send(stageEvent::showTopBanner);

    const int level = static_cast<int>(Vars::_currentLevel);
    // Levels count from 1 and the bonus list from 0, so level 3 reads entry 2.
    const int stars = starsForPickAt(Vars::_levelBonus.at(level - 1));
    Hub::logEvent("HDH - Win " + levelTag(), {{"Property", std::to_string(stars) + " Star"}});
    const bool isLast = level == static_cast<int>(Vars::_totalLevels);
    if (!isLast) {
        Vars::unlock(level + 1);
    }
    Vars::raiseStars(level, stars);
    // Has to follow raiseStars, because the second achievement reads the last level's stored
    // stars.
    grantAchievements(level);

    MovieClip& panel = UI().clip("mc");
    panel.clip("stars_mc").gotoAndStop(stars + 1);
    if (isLast) {
        panel.gotoAndStop(2);
        Hub::send(stageEvent::chapterCompleted);
    } else {
        addListener(panel.child("next_btn"), event::click, &HDH_GameWinScreen::onNext);
        label("mc.next_btn", "K");
    }

    kit::sounds().playSound(sound::music);
    wirePlayAgain("mc.playAgain");
    wireLevelSelect("mc.select_btn");
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp});
    wireShopButtons();
}

// The last level's own, and one for having found all four with no game over since the start.
void HDH_GameWinScreen::grantAchievements(int level) {
    const int last = static_cast<int>(Vars::_totalLevels);
    if (level == last) {
        Hub::unlockAchievement("ACH_16");
    }
    // Looks at the last level's stored stars and not at the level just won, so a replay of an
    // earlier level can earn this too.
    if (Vars::stars(last) > 0 && !Vars::lostSinceStart()) {
        Hub::unlockAchievement("ACH_17");
    }
}

void HDH_GameWinScreen::onNext() {
    // The last level gets no listener for next, so this cannot step past _totalLevels.
    ++Vars::_currentLevel;
    Hub::logEvent("HDH - Start " + levelTag(), {{"Source", "Win Screen"}});
    switchTo<HDH_GameScreen>();
}

} // namespace tv::hideahoo
