/*
 * Carries the player from the intro to the level select, then to a suitor's profile, and from
 * there into a date or back. One screen's handler removes that screen and clears its pointer
 * before the next is made. The static fields shared by the sections are reset when a Game is
 * built, and the date's host is reachable through them from the invitation until removeIngame.
 */
#include "chapters/suppersway/shell/Game.hpp"

#include "chapters/suppersway/end/EndScreens.hpp"
#include "chapters/suppersway/sections/DressSection.hpp"
#include "chapters/suppersway/sections/KitchenSection.hpp"
#include "chapters/suppersway/sections/Popup.hpp"
#include "chapters/suppersway/sections/TableSection.hpp"
#include "chapters/suppersway/shell/DocumentClass.hpp"
#include "chapters/suppersway/shell/InGame.hpp"
#include "kit/Kit.hpp"

#include <cmath>

namespace tv::suppersway {

// The static fields outlive any one Game, so they are reset before the intro can lead anywhere.
Game::Game(const ClipSource& source) : MovieClip(source) {
    stop();
    resetShared();
    Ref<MovieClip> intro = makeClip("IntroMc");
    intro->name = "intro";
    intro_ = &addChild(intro);
    intro_->child("play_btn").on(event::click, this, &Game::onPlay);
}

void Game::bindClips(ClipLibrary& library) {
    library.bind<InGame>("InGame");
    library.bind<DressSection>("DressSection");
    library.bind<TableSection>("TableSection");
    library.bind<KitchenSection>("KitchenSection");
    library.bind<Popup>("ytt_progresspanel_592");
    library.bind<WinScreen>("WinScreen");
    library.bind<LoseScreen>("LoseScreen");
    library.bind<MeterMc>("MeterMc");
    library.bind<ShareSlide>("ShareSlide");
}

// The range is widened by one so that maximum can come up: for 1 to 3, a draw of 0.5 gives
// floor(1.5) + 1 = 2. The draw must stay below 1 for the result not to pass maximum.
int Game::randRange(int minimum, int maximum) {
    return static_cast<int>(std::floor(randomUnit() * (maximum - minimum + 1))) + minimum;
}

// shared stays null until Play is tapped, which is why LevelSelect checks it before use.
void Game::resetShared() {
    inGame = addInGame = nullptr;
    shared = nullptr;
    isTutorial = false;
    cur_level = gamelevel;
    charNo = 1;
    takeColorSec1 = takeColorSec2 = takeColorSec3 = takeShape = takeFlower = 1;
    takeEntree = takeMainCour = takeDrink = takeDesert = 1;
    dressCode = 0;
    selectCloth = selectPlate = selectCandle = selectFlowers = 1;
    selectEntree = selectMainCourse = selectDrink = selectDesert = 1;
    dress1 = dress2 = dress3 = dress4 = false;
    decor1 = decor2 = decor3 = decor4 = false;
    food1 = food2 = food3 = food4 = false;
    dressPoints = tablePoints = kitchenPoints = 0;
    addMc = nullptr;
    dotPoint = {};
    dotresult_point = {};
    startX = 0;
    moveX = 10;
    isLeft = isRight = false;
}

void Game::onPlay() {
    intro_->child("play_btn").off(event::click, this);
    kit::Hub::logEvent("SPW - Start Game");
    intro_->removeFromParent();
    intro_ = nullptr;
    // The store is opened before the level select is asked for, because LevelSelect::init reads
    // "skip" from it to decide whether the tutorial still applies.
    shared = &LocalStore::open("suppersway");
    isTutorial = !shared->has("skip");
    const int tune = randRange(1, 3);
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("sound" + std::to_string(tune), true);
    DocumentClass::getInstance().orvLevelSelect();
    kit::Hub::send({stageEvent::showTopBanner, stageEvent::hideYoYo});
}

// Expects gamelevel to be set. The number is copied to cur_level, charNo and GameVarables::level,
// which the sections and the logging read later.
void Game::CallAfterLevelSelect() {
    const int n = gamelevel;
    kit::Hub::logUsageEvent("Chapter 2 View Date Boy " + std::to_string(n));
    cur_level = n;
    GameVarables::level = n;
    // The date that led here is over: nothing refers to its host any more.
    removeIngame();
    Ref<MovieClip> profile = makeClip("CharDesc");
    profile->name = "profile";
    profile_ = &addChild(profile);
    charNo = n;
    profile_->clip("charDisplayMc").gotoAndStop(n);
    profile_->clip("nameMc").gotoAndStop(n);
    profile_->child("inviteMc").on(event::click, this, &Game::onInvite);
    DisplayObject& back = profile_->child("BackBtn");
    back.handCursor = true;
    back.on(event::click, this, &Game::onBack);
}

// The pointer is cleared along with the clip, so profile_ is set only while a profile is on show.
void Game::onBack() {
    DisplayObject& back = profile_->child("BackBtn");
    back.handCursor = false;
    back.off(event::click, this);
    profile_->removeFromParent();
    profile_ = nullptr;
    DocumentClass::getInstance().orvLevelSelect();
}

void Game::onInvite() {
    profile_->child("inviteMc").off(event::click, this);
    profile_->removeFromParent();
    profile_ = nullptr;
    const int n = gamelevel;
    kit::Hub::logUsageEvent("Chapter 2 - Invite Date Boy " + std::to_string(n));
    Ref<InGame> host = make<InGame>("InGame");
    host->name = "inGame";
    // The host is put on stage and into both static pointers before IngameInit builds the first
    // section, since sections replace themselves through Game::addInGame.
    inGame = addInGame = &addChild(host);
    inGame->IngameInit();
}

// Does nothing when no date is under way, so it may be called before the first date. Clearing both
// pointers keeps them from outliving the host.
void Game::removeIngame() {
    if (inGame != nullptr) {
        inGame->removeFromParent();
        inGame = addInGame = nullptr;
    }
}

} // namespace tv::suppersway
