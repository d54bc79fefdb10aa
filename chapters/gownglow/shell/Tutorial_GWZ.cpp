/*
 * Leads the player through the tutorial pages and then decides where to go. The page scripts wire
 * the buttons as a page is reached, and both ways out, skipping and finishing, meet in leave().
 * That reads the first-visit flag set by the game timeline when Play was clicked.
 */
#include "chapters/gownglow/shell/Tutorial_GWZ.hpp"

#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::gownglow {

Tutorial_GWZ::Tutorial_GWZ(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, [this] {
        stop();
        child("_getReadyProm").on(event::click, this, &Tutorial_GWZ::onStart);
    });
    addFrameScript(2, this, [this] {
        wireSkipAndNext();
        // Playing on from here brings page 3, whose script stops the clip.
        play();
    });
    addFrameScript(3, this, [this] {
        stop();
        wireSkipAndNext();
    });
    addFrameScript(4, this, [this] {
        stop();
        wireSkipAndNext();
        // The finish button stays hidden until the last page, which shows it and wires it.
        child("_totally").visible = false;
    });
    addFrameScript(pageCount, this, [this] {
        stop();
        text("txt").setText(kit::Hub::chapterTxt()["O"] + "\n" + kit::Hub::chapterTxt()["P"]);
        child("_totally").visible = true;
        child("_totally").on(event::click, this, &Tutorial_GWZ::onFinish);
    });
}

Game_GWZ& Tutorial_GWZ::game() const {
    return dynamic_cast<Game_GWZ&>(*parent());
}

void Tutorial_GWZ::wireSkipAndNext() {
    child("_skipTut").on(event::click, this, &Tutorial_GWZ::onSkip);
    child("_nextTut").on(event::click, this, &Tutorial_GWZ::onNext);
}

void Tutorial_GWZ::onStart() {
    kit::Hub::logEvent("GWZ - Start Tutorial");
    child("_getReadyProm").off(event::click, this, &Tutorial_GWZ::onStart);
    gotoAndStop(2);
    kit::Hub::showBottomBanner();
}

void Tutorial_GWZ::onNext() {
    // Keeps a click on the last page from stepping beyond it.
    if (currentFrame() < pageCount) {
        gotoAndStop(currentFrame() + 1);
    }
    kit::Hub::showBottomBanner();
}

void Tutorial_GWZ::onSkip() {
    kit::Hub::logEvent("GWZ - Skip Tutorial");
    if (leave()) {
        kit::Hub::showBottomBanner();
    }
    kit::Hub::showBottomBanner();
}

void Tutorial_GWZ::onFinish() {
    kit::Hub::logEvent("GWZ - Finish Tutorial");
    leave();
}

// The first visit clears the flag, saves it and enters the "game" frame, which starts the level
// set at the title. Later visits find it false and open the level select instead.
bool Tutorial_GWZ::leave() {
    LocalStore& store = game().sharedObjectDataNew();
    if (store.get("isFirstTime").asBool()) {
        store.set("isFirstTime", false);
        store.flush();
        game().gotoAndStop("game");
        return true;
    }
    DocumentClass_GWZ::getInstance().orvLevelSelect();
    return false;
}

} // namespace tv::gownglow
