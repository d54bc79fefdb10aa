/*
 * Runs the title and the briefing, the two screens that come before play. The title's button opens
 * the level select, and the choice made there leads to a briefing, whose button starts the run.
 */
#include "chapters/dozelip/Menus.hpp"

#include "chapters/dozelip/DocumentClass_DZL.hpp"
#include "chapters/dozelip/GameStage.hpp"
#include "kit/timeline/ButtonLooks.hpp"

namespace tv::dozelip {

TitleScreen::TitleScreen(GameStage& game) : Screen(game) {
    MovieClip& playBtn = game.clip("playBtn");
    kit::lightUnderPress(playBtn);
    playBtn.on(event::click, this, &TitleScreen::onPlayBtnClick);
}

void TitleScreen::onPlayBtnClick() {
    Hub::logEvent("DZL - Start Game");
    Hub::showBottomBanner();
    // The title stays in place beneath the level select, so its button must not answer twice.
    game().child("playBtn").off(event::click, this);
    document().orvLevelSelect();
}

Briefing::Briefing(GameStage& game) : Screen(game) {
    sounds().switchMusic(game.level().music());
    MovieClip& startBtn = game.clip("start_btn");
    kit::lightUnderPress(startBtn);
    startBtn.on(event::click, this, &Briefing::onStartBtnClick);
    // The box's first page is blank.
    game.clip("messageboxMc").gotoAndStop(game.slot() + 1);
    if (game.isEndless()) {
        Hub::logEvent("DZL - Start Endless Mode");
    }
}

void Briefing::onStartBtnClick() {
    if (!game().isEndless()) {
        Hub::logEvent(game().level().analyticsName("Start"));
    }
    // Comes last, because startPlay makes the stage drop its reference to this screen.
    game().startPlay();
}

} // namespace tv::dozelip
