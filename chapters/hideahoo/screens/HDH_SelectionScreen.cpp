/*
 * Builds one tile per level from the stored progress, and starts a tapped level by setting the
 * shared current level before it switches to the game screen.
 */
#include "chapters/hideahoo/screens/HDH_SelectionScreen.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/HDH_Levels.hpp"
#include "chapters/hideahoo/game/HDH_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

using kit::Hub;

void HDH_SelectionScreen::initialize() {
    setUI("HDH_SelectionScreenUI");
    UI().text("s_txt").setText(Hub::chapterTxt()["C"]);
    for (int level = 1; level <= static_cast<int>(HDH_GameVariables::_totalLevels); ++level) {
        MovieClip& tile = UI().clip("t_" + std::to_string(level));
        const bool locked = HDH_GameVariables::isLocked(level);
        tile.gotoAndStop(level);
        // Frames count from 1, so frame 1 stands for no stars and a level with two stars stops at
        // frame 3.
        tile.clip("stars_mc").gotoAndStop(HDH_GameVariables::stars(level) + 1);
        tile.child("lock_mc").visible = locked;
        tile.mouseEnabled = !locked;
        if (!locked) {
            // The level is captured by value, because the loop variable is gone by the time of the
            // click.
            addListener(tile, event::click, [this, level] { onTile(level); });
        }
    }
    kit::sounds().playSound(sound::music);
    Hub::send({stageEvent::showTopBanner, stageEvent::hideYoYo});
}

void HDH_SelectionScreen::onTile(int level) {
    HDH_GameVariables::_currentLevel = static_cast<unsigned>(level);
    Hub::logEvent("HDH - Start (" + std::to_string(level) + ")",
                  {{"Source", "Level Selection Screen"}});
    switchTo<HDH_GameScreen>();
}

} // namespace tv::hideahoo
