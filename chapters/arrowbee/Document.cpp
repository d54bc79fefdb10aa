/*
 * Describes the chapter to the kit through one set of options, and passes the kit's requests to
 * start, skip or replay a level on to the menu screen. No play state is kept here.
 */
#include "chapters/arrowbee/Document.hpp"

#include "chapters/arrowbee/level/LevelTable.hpp"
#include "chapters/arrowbee/screens/GameOverScreen.hpp"
#include "chapters/arrowbee/screens/MenuScreen.hpp"

namespace tv::arrowbee {
namespace {

constexpr const char* menuMusic = "AWB_LevelSelect_EndScr";
// The best scores below are written out as 15 values, so a change to this number has to be made
// there too.
constexpr int scoreSlots = 15;

kit::DocumentOptions documentOptions() {
    // Designated initialisers must follow the order in which the fields are declared, so a new one
    // cannot go just anywhere.
    return {
        .record = {._orvGameId = "1545",
                   ._levelCompleted = kit::firstUnlocked(levelCount),
                   ._levelScore = Value::repeated(scoreSlots, 0),
                   ._bestScore = Value::list({1000, 4920, 4870, 5100, 6510, 6000, 6000, 6000, 6000,
                                              6000, 6000, 6000, 6000, 6000, 6000}),
                   ._stars = Value::repeated(scoreSlots, 0),
                   .starsKey = "stars"},
        .storeSetUp = kit::DocumentOptions::StoreSetUp::ByChapter,
        .gate = kit::DocumentOptions::Gate::AfterLoading,
        .firstScreen = "gameStart",
        .showsLoadingBar = true,
        .levelSelect = {.music = menuMusic,
                        .eventsOnOpening = {stageEvent::hideYoYo, stageEvent::showTopBanner},
                        .unlocked = {2},
                        .locked = {1},
                        .stopsSoundsOnPress = true},
        .endScreens = {.gameOverClip = "AWB_GameOverScreen",
                       .music = menuMusic,
                       .eventsOnOpening = {stageEvent::hideMiniBanner, stageEvent::showTopBanner,
                                           stageEvent::showYoYo, stageEvent::checkInterstitial}},
    };
}

} // namespace

AWB_DocumentClass::AWB_DocumentClass() : ChapterDocument(documentOptions()) {
    // The label is also the firstScreen of the options, so rename both together.
    addFrameScript("gameStart", this, &AWB_DocumentClass::initSharedObjectData);
}

void AWB_DocumentClass::bindClips(ClipLibrary& library) {
    // menu() asks for its child as this class.
    library.bind<AWB_MenuScreen>("AWB_MenuScreen");
}

void AWB_DocumentClass::startLevel(int levelNum) {
    menu().startLevel(levelNum);
}

void AWB_DocumentClass::skipLevel() {
    menu().skipLevel();
}

// Winning and losing differ only in the route that the kit takes, as both replay through the same
// call.
void AWB_DocumentClass::playAgainWin() {
    menu().playAgain();
}

void AWB_DocumentClass::playAgainLose() {
    menu().playAgain();
}

Ref<kit::ORVGameOver> AWB_DocumentClass::makeGameOver(const ClipSource& source) {
    return make<AWB_GameOverScreen>(source);
}

// Looked up on each call rather than stored, so it finds whichever clip bears the name now.
AWB_MenuScreen& AWB_DocumentClass::menu() const {
    return child<AWB_MenuScreen>("game_mc");
}

} // namespace tv::arrowbee
