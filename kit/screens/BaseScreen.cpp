/*
 * Gives a screen the focus and its container as it starts, and silences the module as it ends.
 */
#include "kit/screens/BaseScreen.hpp"

#include "kit/screens/MainScreen.hpp"
#include "kit/screens/ScreenOptions.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/time/Tween.hpp"

namespace tv::kit {

void BaseScreen::prepare() {
    stage()->setFocus(this);
    // A Main is its own container; another screen has one only if its direct parent is a Main.
    container_ = dynamic_cast<MainScreen*>(this);
    if (container_ == nullptr) {
        container_ = dynamic_cast<MainScreen*>(parent());
    }
}

void BaseScreen::terminate() {
    sounds().removeAllSounds();
    if (screenOptions().killsTweens) {
        killAllTweens();
    }
    StageBound::terminate();
    container_ = nullptr;
}

void BaseScreen::handOver(const Ref<BaseScreen>& next) {
    container()->addScreen(next);
}

} // namespace tv::kit
