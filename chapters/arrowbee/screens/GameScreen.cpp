/*
 * Builds one play of a level and joins its parts by signals. The tutorial, if due, leads to
 * createLevel(), which makes the level, its holder and then the HUD. From there the level's
 * signals show or hide the HUD and the prompts, and its win or loss is handed to the document,
 * which opens the end screen.
 */
#include "chapters/arrowbee/screens/GameScreen.hpp"

#include "chapters/arrowbee/Document.hpp"
#include "chapters/arrowbee/level/LevelHolder.hpp"
#include "chapters/arrowbee/level/Levels.hpp"
#include "chapters/arrowbee/screens/GameOverScreen.hpp"
#include "chapters/arrowbee/screens/MainHUD.hpp"
#include "kit/Kit.hpp"

namespace tv::arrowbee {

using kit::Hub;

AWB_GameScreen::AWB_GameScreen(int level) : MovieClip("AWB_GameScreen"), setup_(levelSetup(level)) {
    // The flag is touched only when level 1 is opened, and is set as the tutorial appears, so
    // leaving it halfway still counts as seen.
    if (level == 1 && !std::exchange(VarRegistry::isTutSeen, true)) {
        showFirstTutorialPage();
    } else {
        createLevel();
    }
    Hub::showTopBanner();
}

void AWB_GameScreen::showFirstTutorialPage() {
    // Continue leads from the first page to the second and from there to the level; skip starts
    // the level from either page.
    showTutorialPage("Tutorial_MC", "tutorial").child("cont_btn").on(event::click, this, [this] {
        MovieClip& page = showTutorialPage("Tutorial_MC2", "tutorial2");
        page.child("cont_btn").on(event::click, this, &AWB_GameScreen::createLevel);
    });
}

MovieClip& AWB_GameScreen::showTutorialPage(std::string_view id, std::string pageName) {
    removeTutorial();
    tutorial_ = addChild(makeClip(id));
    tutorial_->name = std::move(pageName);
    tutorial_->child("skip_btn").on(event::click, this, &AWB_GameScreen::createLevel);
    return *tutorial_;
}

void AWB_GameScreen::removeTutorial() {
    if (tutorial_) {
        tutorial_->removeFromParent();
    }
}

// The level comes first: the inventory reads the counts that the level has just written.
void AWB_GameScreen::createLevel() {
    removeTutorial();
    Hub::logEvent("AWB - Start Screen");
    Hub::logEvent("AWB - Start Level" + std::to_string(setup_.number));

    const Ref<SuperLevel> level = makeLevel(setup_);
    level->name = "curLevel";
    container_ = addChild(make<LevelHolder>(level, setup_.framing));
    container_->name = "container";
    kit::sounds().playSound(setup_.number % 2 == 1 ? "AWB_level_1" : "AWB_level_2");
    level->winSignal.addOnce(this, &AWB_GameScreen::GameWinFunction);
    level->loseSignal.add(this, &AWB_GameScreen::GameLoseFunction);
    level->arrowSignal.add(this, &AWB_GameScreen::addArrowPrompt);
    level->hideHudSignal.add(this, &AWB_GameScreen::HideShowHUD);
    level->camera().okSignal.add(this, &AWB_GameScreen::checkunlockArrows);

    // Added after the container, the HUD lies over the level. It stays hidden until the level's
    // first "Show", which comes once the opening pan is over.
    mainHUD_ = addChild(make<MainHUD>(setup_));
    mainHUD_->name = "mainHUD";
    mainHUD_->visible = false;
    // The inventory has already sent a "hide" from its constructor, before this connection, so
    // that one never reaches addArrowPrompt(), which needs the pointerPrompt_ made below.
    mainHUD_->inventory().arrSignal.add(this, &AWB_GameScreen::addArrowPrompt);
    pointerPrompt_ = makeClip("AWB_ArrowPointer");
}

void AWB_GameScreen::GameWinFunction() {
    // The inventory is stopped while the HUD is still held by its parent, as mainHUD_ is only a
    // weak reference.
    mainHUD_->inventory().destroy();
    mainHUD_->removeFromParent();
    container_->removeFromParent();
    AWB_DocumentClass::getInstance().doGameOver(AWB_GameOverScreen::won, false, setup_.number);
}

void AWB_GameScreen::GameLoseFunction() {
    VarRegistry::resetEverything();
    // This stops the refresh before another frame can read the registry that was just reset.
    mainHUD_->inventory().destroy();
    AWB_DocumentClass::getInstance().doGameOver(AWB_GameOverScreen::lost, false, setup_.number);
}

void AWB_GameScreen::HideShowHUD(const std::string& order) {
    // Case matters: the HUD's orders are "Show" and "Hide", those of the arrow prompt "show" and
    // "hide".
    mainHUD_->visible = order == "Show";
}

void AWB_GameScreen::checkunlockArrows() {
    newArrowPopUp_ = addChild(makeClip("ArrowInstr_mc"));
    newArrowPopUp_->name = "newArrowPopUp";
    newArrowPopUp_->gotoAndStop(setup_.announces == ArrowKind::Double ? 1 : 2);
}

void AWB_GameScreen::addArrowPrompt(const std::string& order) {
    pointerPrompt_->visible = order == "show";
    if (pointerPrompt_->visible) {
        // The new-arrow pop-up stays through a "show" and goes with the next "hide", sent by a
        // selection or a shot.
        pointerPrompt_->gotoAndPlay(2);
    } else if (newArrowPopUp_) {
        newArrowPopUp_->removeFromParent();
    }
}

} // namespace tv::arrowbee
