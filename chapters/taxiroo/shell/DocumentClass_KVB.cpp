/*
 * The chapter's flow runs from the title's play button to the level select, and from there through
 * startLevel to the ride clip. Pausing and resuming are passed on to that clip only while it is on
 * its play frame, so the result frames are left alone. The chosen level is static, and is set
 * before the ride is moved.
 */
#include "chapters/taxiroo/shell/DocumentClass_KVB.hpp"

#include "chapters/taxiroo/Levels.hpp"
#include "chapters/taxiroo/ride/TaxiRide.hpp"
#include "chapters/taxiroo/ride/Watchers.hpp"
#include "runtime/Engine.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::taxiroo {
namespace {

constexpr std::string_view gameLabel = "lblgame";
constexpr double frameRate = 30;

kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1278",
                   ._levelCompleted = kit::firstUnlocked(levelCount),
                   ._levelScore = Value::repeated(levelCount, 0),
                   ._bestScore = Value::repeated(levelCount, 4000)},
        .sound = {.ambient = true},
        .frameRate = frameRate,
        .levelSelect = {.eventsOnOpening = {stageEvent::hideYoYo},
                        .unlocked = {Frame(1)},
                        .locked = {Frame(2)},
                        .logOnPress = {"Start Screen", "KVB - Start Screen"}},
    };
}

} // namespace

DocumentClass_KVB::DocumentClass_KVB() : ChapterDocument(documentOptions()) {
    // The chapter runs at its own pace from the start, not only after the hub's first resume.
    on(event::addedToStage, this, [this] { stage()->setFrameRate(frameRate); });
    addFrameScript(1, this, &DocumentClass_KVB::showTitle);
}

void DocumentClass_KVB::bindClips(ClipLibrary& library) {
    // These are library names, not instance names: the ride bound here as "game_mc_2" is found on
    // the timeline as "game_mc". Binding "snow" is what gives the flakes made by name in SnowFall
    // their falling.
    library.bind<TaxiRide>("game_mc_2");
    library.bind<Road>("road_3");
    library.bind<DriverLook>("driverangrihead_177");
    library.bind<Bikers>("bikers_99");
    library.bind<PoliceBikers>("bikerspolice_105");
    library.bind<FamilyCar>("car_family_24");
    library.bind<PriestCar>("car_priest1_80");
    library.bind<Couple>("couple_KVB");
    library.bind<HeartBreak>("heartbraek_166");
    library.bind<SnowFall>("snow_mc");
    library.bind<SnowFlake>("snow");
    library.bind<FrameRateReadout>("FPS_20");
}

void DocumentClass_KVB::showTitle() {
    stop();
    child("play_btn").on(event::click, this, &DocumentClass_KVB::gameStart);
}

void DocumentClass_KVB::gameStart() {
    logEvent("KVB - Start game");
    kit::sounds().unMuteAllMusic();
    // The listener goes before the level select opens, so a second press cannot start the game
    // twice.
    child("play_btn").off(event::click, this);
    showTopBanner();
    orvLevelSelect();
}

bool DocumentClass_KVB::isOpen(int level) {
    // The range is tested first, so the record is never asked about a level past the last.
    return level <= gameObj().levelCount() && gameObj().isUnlocked(level);
}

void DocumentClass_KVB::open(int level) {
    // A level past the last, or one already open, is left alone, so a caller may pass the current
    // level plus one even after the last.
    if (level <= gameObj().levelCount() && !gameObj().isUnlocked(level)) {
        gameObj().unlock(level);
    }
}

TaxiRide* DocumentClass_KVB::game() const {
    return find<TaxiRide>("game_mc");
}

void DocumentClass_KVB::startLevel(int level) {
    // Set first, so that whatever runs on the frame changes below already sees the new level.
    gameLevel = level;
    if (currentLabel() != gameLabel) {
        gotoAndStop(gameLabel);
    }
    // The ride exists only once the root is on the game label, so the jump above must come before
    // this dereference.
    game()->gotoAndStop("game");
}

void DocumentClass_KVB::pauseGame() {
    if (TaxiRide* ride = game(); ride != nullptr && ride->onPlayFrame()) {
        ride->removeTempListener();
    }
}

void DocumentClass_KVB::resumeGame() {
    // An open tutorial holds the clock itself, so resuming from the hub must not start it under
    // the page.
    if (TaxiRide* ride = game();
        ride != nullptr && ride->onPlayFrame() && !ride->tutorialShowing()) {
        ride->resumeTimer();
    }
}

} // namespace tv::taxiroo

TUVALYN_MODULE(tv::taxiroo::DocumentClass_KVB)
