/*
 * Plays the reaction of the character whose id is in _showSelectedChar, then opens the win or the
 * game-over screen.
 */
#include "chapters/hideahoo/game/HDH_CharReaction.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/HDH_Levels.hpp"
#include "chapters/hideahoo/screens/HDH_GameOverScreen.hpp"
#include "chapters/hideahoo/screens/HDH_GameWinScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

void HDH_CharReaction::initialize() {
    setUI("HDH_CharReactionUI");
    // The id doubles as a frame number, so this jump must come before char_mc is looked up.
    UI().gotoAndStop(static_cast<int>(HDH_GameVariables::_showSelectedChar));
    MovieClip& reaction = UI().clip("char_mc");
    reaction.addFrameScript(reaction.totalFrames(), this, &HDH_CharReaction::checkWinLoseScreen);
}

void HDH_CharReaction::checkWinLoseScreen() {
    MovieClip& reaction = UI().clip("char_mc");
    reaction.stop();
    // Ids 3 to 6 are the stars of levels 1 to 4, and each level's startIds hold just one of them,
    // so there is no need to compare with the current level.
    if (isStar(static_cast<int>(HDH_GameVariables::_showSelectedChar))) {
        reaction.clip("mc").stop();
        switchTo<HDH_GameWinScreen>();
    } else {
        switchTo<HDH_GameOverScreen>();
    }
}

} // namespace tv::hideahoo
