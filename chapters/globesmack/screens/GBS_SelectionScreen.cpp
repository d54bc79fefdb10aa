/*
 * Builds one tile for each level from the progress in GBS_GameVariables, and only unlocked tiles
 * react to a click. A click stores the level as the current one, logs the start and leads to the
 * instructions for level 0 or straight to the game for the others. The tiles are filled in
 * initialize alone, so they show the progress of that moment.
 */
#include "chapters/globesmack/screens/GBS_SelectionScreen.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "chapters/globesmack/game/GBS_GameScreen.hpp"
#include "chapters/globesmack/screens/GBS_InstructionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

namespace {
constexpr double lockedPictureAlpha = 0.6;
} // namespace

void GBS_SelectionScreen::initialize() {
    setUI("GBS_SelectionScreenUI");
    UI().text("sl_txt").setText(Hub::chapterTxt()["C"]);
    kit::sounds().playSound(sound::intro);
    for (int level = 0; level < GBS_GameConstants::MAX_LEVELS; ++level) {
        MovieClip& tile = UI().clip("level_" + std::to_string(level));
        const bool isOpen = GBS_GameVariables::isUnlocked(level);
        tile.gotoAndStop(isOpen ? 1 : 2);
        // Frames count from 1, so no stars is frame 1 and three stars are frame 4.
        tile.clip("starsClip").gotoAndStop(GBS_GameVariables::stars(level) + 1);
        MovieClip& picture = tile.clip("_levelpng");
        picture.gotoAndStop(level + 1);
        picture.alpha = isOpen ? 1 : lockedPictureAlpha;
        tile.mouseEnabled = isOpen;
        if (isOpen) {
            addListener(tile, event::click, [this, level] { startLevel(level); });
        }
    }
    UI().text("star_txt")
        .setText(std::to_string(GBS_GameVariables::totalStars()) + "/" +
                 std::to_string(GBS_GameConstants::MAX_LEVELS * 3));
    Hub::send({stageEvent::showTopBanner, stageEvent::hideYoYo});
}

void GBS_SelectionScreen::startLevel(int level) {
    // Set before levelEvent, which is not passed the level here, and before the next screen opens.
    GBS_GameVariables::currentLevel = level;
    Hub::logEvent(GBS_GameVariables::levelEvent("Start"), {{"Source", "Level Selection Screen"}});
    if (level == 0) {
        switchTo<GBS_InstructionScreen>();
    } else {
        switchTo<GBS_GameScreen>();
    }
}

} // namespace tv::globesmack
