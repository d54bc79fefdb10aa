#include "chapters/hideahoo/HDH_Main.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/screens/HDH_StartScreen.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::hideahoo {

// The screens leave tweens running when they end, and the stage's scaling is left to the hub.
HDH_Main::HDH_Main() : ChapterMain({.killsTweens = false, .setsShowAll = false}) {}

void HDH_Main::initMain() {
    HDH_GameVariables::getSharedData();
    addScreen(make<HDH_StartScreen>());
}

} // namespace tv::hideahoo

TUVALYN_MODULE(tv::hideahoo::HDH_Main)
