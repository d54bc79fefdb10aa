/*
 * Plays the losing animation of the current level, shows the pieces that fit the cause of the
 * loss, and wires the buttons when it ends. The constructor counts the loss and hooks the frame
 * scripts; level 1 has its own layout, and the others share one scheme of branches. onLastFrame()
 * stores an earned unlock before it sets up the buttons, since they ask whether the next level is
 * open.
 */
#include "chapters/dozelip/results/LoseScreen.hpp"

#include "chapters/dozelip/DocumentClass_DZL.hpp"
#include "chapters/dozelip/GameStage.hpp"

namespace tv::dozelip {
namespace {

MovieClip& animationOf(GameStage& game) {
    MovieClip& pages = game.clip("gameOverMc");
    pages.gotoAndStop(game.level().number);
    return pages.clip("animation");
}

} // namespace

LoseScreen::LoseScreen(GameStage& game, const Outcome& outcome)
    : EndScreen(game, outcome), animation_(animationOf(game)) {
    const Level& level = game.level();
    sounds().switchMusic(sound::gameOver);
    // The loss counts here, before the animation plays, but the unlock that it may earn waits in
    // opensNext_ until onLastFrame().
    opensNext_ = game.levelLoseTime.countLoss(level.number, nextIsUnlocked());
    Hub::logEvent(level.analyticsName("Lose"),
                  {{"Properties", outcome.livesLeft == 0 ? "Out of life" : "Out of time"}});
    announce();
    Hub::showBottomBanner();

    animation_.addFrameScript(animation_.totalFrames(), this, &LoseScreen::onLastFrame);
    if (level.number == 1) {
        playHouseAnimation();
    } else {
        playBranch();
    }
}

bool LoseScreen::nextIsUnlocked() const {
    return document().gameObj().isUnlocked(game().nextSlot());
}

// The house has one timeline for all three causes, with the pieces of each.
void LoseScreen::playHouseAnimation() {
    animation_.child("boy1_mc").visible = wasCaught();
    animation_.child("coupleLoss_mc").visible = !wasCaught();
    showFrom(29, "caughtact_mc", wasCaught());
    showFrom(31, "notgood_mc", outcome().lossChanllenge);
    showFrom(33, "ranoutTime_mc", outcome().timeUp);
    showFrom(38, "smoke1_mc", wasCaught());
    showFrom(38, "smoke2_mc", wasCaught());
}

void LoseScreen::playBranch() {
    if (wasCaught()) {
        // The caught branch ends at its own label, so the closing script hangs there as well as on
        // the last frame.
        animation_.addFrameScript("caughtEnd", this, &LoseScreen::onLastFrame);
        return;
    }
    const int captionFrame = animation_.frameNumber("caption");
    // Level 2 gives 1_mc, so its captions are chgltxt1_mc and timeouttxt1_mc.
    const std::string suffix = std::to_string(game().level().number - 1) + "_mc";
    showFrom(captionFrame, "chgltxt" + suffix, outcome().lossChanllenge);
    showFrom(captionFrame, "timeouttxt" + suffix, outcome().timeUp);
    animation_.gotoAndPlay("tooLate");
}

void LoseScreen::showFrom(int frame, const std::string& name, bool visible) {
    // The lambda copies the name because it runs later, when the caller's string may be gone.
    animation_.addFrameScript(frame, this,
                              [this, name, visible] { animation_.child(name).visible = visible; });
}

void LoseScreen::onLastFrame() {
    if (opensNext_) {
        document().gameObj().unlock(game().nextSlot());
        document().flushSharedObjectData();
    }
    loseBtnListen();
    animFinish(animation_);
}

void LoseScreen::loseBtnListen() {
    MovieClip& buttons = animation_.clip("loseBtn");
    if (nextIsUnlocked()) {
        // Frame 2 is chosen first, as next_mc is looked up on it.
        buttons.gotoAndStop(2);
        wire(buttons.clip("next_mc"), {this, &LoseScreen::onNextLevelSelectClick});
    }
    wire(buttons.clip("kissAgain_mc"), {this, &LoseScreen::onKissAgainBtnClick});
    wire(buttons.clip("levelSelect_bt"), {this, &LoseScreen::onLoseLevelSelectClick});
}

// Unlike Next after a win, this keeps the count of losses.
void LoseScreen::onNextLevelSelectClick() {
    leaveFor(game().nextSlot());
}

void LoseScreen::onLoseLevelSelectClick() {
    Hub::send({stageEvent::showBottomBanner, stageEvent::hideYoYo});
    document().flushSharedObjectData();
    document().orvLevelSelect();
}

} // namespace tv::dozelip
