#include "chapters/globesmack/GBS_Main.hpp"

#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "chapters/globesmack/screens/GBS_StartScreen.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::globesmack {

// A screen's end leaves the bursts and bars to finish by themselves.
GBS_Main::GBS_Main() : ChapterMain({.killsTweens = false}) {}

void GBS_Main::initMain() {
    GBS_GameVariables::initSharedData();
    addScreen(make<GBS_StartScreen>());
}

} // namespace tv::globesmack

TUVALYN_MODULE(tv::globesmack::GBS_Main)
