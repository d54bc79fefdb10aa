/*
 * Ties the walkers and watchers to their library clips, then loads the saved progress and puts up
 * the start screen.
 */
#include "chapters/tiptoad/TPD_Main.hpp"

#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "chapters/tiptoad/game/TPD_Char_0.hpp"
#include "chapters/tiptoad/game/TPD_Char_1.hpp"
#include "chapters/tiptoad/game/TPD_Player.hpp"
#include "chapters/tiptoad/screens/TPD_StartScreen.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::tiptoad {

void TPD_Main::bindClips(ClipLibrary& library) {
    library.bind<TPD_Player>("TPD_Player");
    library.bind<TPD_Char_0>("TPD_Char_0");
    library.bind<TPD_Char_1>("TPD_Char_1");
}

void TPD_Main::initMain() {
    // Comes before the screen is made, so that the screen finds the level lists already filled.
    TPD_GameVariables::initSharedData();
    addScreen(make<TPD_StartScreen>());
}

} // namespace tv::tiptoad

TUVALYN_MODULE(tv::tiptoad::TPD_Main)
