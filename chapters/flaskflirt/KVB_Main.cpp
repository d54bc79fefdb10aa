/*
 * Loads the shared progress first and adds the start screen after it, so that screens find the
 * lists filled.
 */
#include "chapters/flaskflirt/KVB_Main.hpp"

#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "chapters/flaskflirt/screens/KVB_StartScreen.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::flaskflirt {

void KVB_Main::initMain() {
    KVB_GameVariables::initSharedData();
    addScreen(make<KVB_StartScreen>());
}

} // namespace tv::flaskflirt

TUVALYN_MODULE(tv::flaskflirt::KVB_Main)
