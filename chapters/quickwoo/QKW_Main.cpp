/*
 * Loads the conversations when the package and its language are handed over, and prepares the
 * stored progress before the first screen is added.
 */
#include "chapters/quickwoo/QKW_Main.hpp"

#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "chapters/quickwoo/screens/QKW_StartScreen.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::quickwoo {

void QKW_Main::setPackageVars(PackageObject& package, const ChapterText& text) {
    ChapterMain::setPackageVars(package, text);
    // The game screen reads these by reference through dailogueData(), so they must not be
    // replaced during a game.
    dialogues_ =
        loadDialogues(scope().resources(), dialogueLanguage(package.getLang(), context().device()));
}

void QKW_Main::initMain() {
    QKW_GameVariables::initSharedData();
    addScreen(make<QKW_StartScreen>());
}

} // namespace tv::quickwoo

TUVALYN_MODULE(tv::quickwoo::QKW_Main)
