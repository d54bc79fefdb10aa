/*
 * Sets up the stage for the chapter and swaps screens by removing the old one, which ends it,
 * before the new one is added.
 */
#include "kit/screens/MainScreen.hpp"

#include "kit/screens/ScreenOptions.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::kit {

void MainScreen::initialize() {
    stage()->focusRect = false;
    stage()->tabChildren = false;
    if (screenOptions().setsShowAll) {
        stage()->showAll = true;
    }
    initMain();
}

void MainScreen::addScreen(const Ref<BaseScreen>& screen) {
    removeScreen(currentScreen_.get());
    currentScreen_ = screen;
    addChild(screen);
}

void MainScreen::addOverlayScreen(const Ref<BaseScreen>& screen) {
    dismiss(overlay_);
    overlay_ = screen;
    addChild(screen);
}

void MainScreen::removeScreen(BaseScreen* screen) {
    if (screen == nullptr) {
        return;
    }
    if (screen == currentScreen_.get()) {
        dismiss(currentScreen_);
        // The overlay goes with the screen under it.
        dismiss(overlay_);
    } else if (screen == overlay_.get()) {
        dismiss(overlay_);
    }
}

void MainScreen::dismiss(Ref<BaseScreen>& slot) {
    // The slot is empty before the removal starts, so a call back into removeScreen() from there
    // finds nothing to remove twice. The local reference keeps the screen alive until its flag is
    // set.
    if (const Ref<BaseScreen> screen = std::exchange(slot, nullptr)) {
        removeChild(*screen);
        // Only now, for its widgets must still hear that they have left the stage.
        screen->dismissed_ = true;
    }
}

} // namespace tv::kit
