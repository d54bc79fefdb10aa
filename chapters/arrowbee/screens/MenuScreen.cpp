/*
 * Opens with the title, hands over to the level select and then swaps game screens as levels are
 * started, replayed or skipped. currentLevel_ has to be set before addLevel(), which builds the
 * screen from it.
 */
#include "chapters/arrowbee/screens/MenuScreen.hpp"

#include "chapters/arrowbee/Document.hpp"
#include "chapters/arrowbee/screens/GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::arrowbee {

using kit::Hub;

AWB_MenuScreen::AWB_MenuScreen(const ClipSource& source) : MovieClip(source) {
    Hub::hideYoYo();
    gameintro_ = addChild(makeClip("AWB_GameIntro"));
    gameintro_->name = "gameintro";
    gameintro_->child("play_btn").on(event::click, this, &AWB_MenuScreen::onPlay);
}

void AWB_MenuScreen::onPlay() {
    Hub::logEvent("AWB - Start Game");
    gameintro_->removeFromParent();
    AWB_DocumentClass::getInstance().orvLevelSelect();
}

void AWB_MenuScreen::startLevel(int level) {
    Hub::showTopBanner();
    currentLevel_ = level;
    removeLevel();
    addLevel();
}

void AWB_MenuScreen::playAgain() {
    Hub::logEvent("AWB - Play Again", {{"Property", " Level " + std::to_string(currentLevel_)}});
    replaceLevel();
}

void AWB_MenuScreen::skipLevel() {
    ++currentLevel_;
    replaceLevel();
}

void AWB_MenuScreen::replaceLevel() {
    removeLevel();
    Hub::showTopBanner();
    Hub::hideYoYo();
    addLevel();
}

void AWB_MenuScreen::removeLevel() {
    // There is no game screen before the first level starts.
    if (gamescreen_.live() != nullptr) {
        gamescreen_->removeFromParent();
        // Sounds are cleared before the new screen is made, since its constructor may start the
        // next level's music at once.
        kit::sounds().removeAllSounds();
    }
}

void AWB_MenuScreen::addLevel() {
    gamescreen_ = addChild(make<AWB_GameScreen>(currentLevel_));
    gamescreen_->name = "gamescreen";
}

} // namespace tv::arrowbee
