/*
 * Runs the chapter's game as a clip that stops on one frame for each phase, with a script on each.
 * The title leads to the level select, dress-up shows instructions and builds the dressing game,
 * and the photo phase is started with the level. Done stores the result and moves to the end
 * panel, whose buttons replay, go on or return to the level select. The phases share level, bwin
 * and bshowgameins, so a new round needs level set first, then init, then the dress-up frame.
 */
#include "chapters/snoopetta/shell/Snoopetta2_SNP.hpp"

#include "chapters/snoopetta/Levels.hpp"
#include "chapters/snoopetta/dress/DressUp.hpp"
#include "chapters/snoopetta/photo/PhotoPhase.hpp"
#include "chapters/snoopetta/shell/DocumentClass_SNP.hpp"
#include "runtime/Engine.hpp"

namespace tv::snoopetta {
namespace {

DocumentClass_SNP& document() {
    return DocumentClass_SNP::getInstance();
}

void restartMusic(const std::string& name) {
    kit::sounds().removeAllSounds();
    kit::sounds().playSound(name);
}

// Runs once, on the next frame tick.
template <class Function>
void onNextTick(MovieClip& owner, Function function) {
    owner.on(event::enterFrame, &owner, [&owner, function] {
        // The listener goes before function runs, because function may queue another:
        // checkGameOver can reach onLevelLose, which calls onNextTick on the same owner. Taking it
        // off afterwards would remove the new one too, and the lose panel would not be wired.
        owner.off(event::enterFrame, &owner);
        function();
    });
}

// The three-button row of the lose panel, and its two-button row, in the panel's units.
constexpr double twoButtonsSelect = 180;
constexpr double twoButtonsAgain = 350;
constexpr double threeButtonsSelect = 81.25;
constexpr double threeButtonsAgain = 258.95;
constexpr double threeButtonsNext = 436.75;

} // namespace

Snoopetta2_SNP::Snoopetta2_SNP(const ClipSource& source) : MovieClip(source) {
    addFrameScript("GameIntro", this, &Snoopetta2_SNP::onGameIntro);
    addFrameScript("DressUp", this, &Snoopetta2_SNP::onDressUp);
    addFrameScript("Photos", this, [this] {
        stop();
        child<PhotoPhase>("MainGame_mc").start(level);
    });
    addFrameScript("GameOver", this, &Snoopetta2_SNP::onGameOver);
}

std::string Snoopetta2_SNP::levelName() const {
    return std::string(levelAt(level).name);
}

// Level 1 gets the general game instructions and the others their story page. The last result is
// cleared as well. Callers that change the level do so before this call.
void Snoopetta2_SNP::init() {
    bshowgameins = level == 1;
    bwin = false;
    kit::Hub::logEvent("SNP - " + std::string(levelAt(level).nameOnStart) + " - Start");
}

void Snoopetta2_SNP::onGameIntro() {
    stop();
    kit::Hub::hideYoYo();
    restartMusic("IntroSound_SNP");
    child("GameIntro_mc.Play_btn")
        .on(event::click, this, &Snoopetta2_SNP::onPlayGameMouseClickEvent);
}

void Snoopetta2_SNP::onPlayGameMouseClickEvent() {
    kit::Hub::logEvent("SNP - Start game");
    document().orvLevelSelect();
    kit::Hub::showTopBanner();
}

void Snoopetta2_SNP::onDressUp() {
    stop();
    kit::Hub::showTopMiniBanner();
    restartMusic("Level" + std::to_string(level) + "Sound_SNP");
    child("GameInstruction_mc").visible = false;
    MovieClip& levelInstruction = clip("LevelInstruction_mc");
    levelInstruction.visible = false;
    levelInstruction.gotoAndStop(1);
    callBeforeRender(this, &Snoopetta2_SNP::showInstruction);
}

void Snoopetta2_SNP::showInstruction() {
    if (bshowgameins) {
        MovieClip& pages = clip("GameInstruction_mc");
        pages.visible = true;
        pages.gotoAndPlay(1);
        // One listener on the whole clip serves the buttons of its pages. A tap may land on
        // something inside a button, so the loop climbs from the target through its parents until
        // it meets a button's name or reaches pages itself, where a tap elsewhere ends without
        // effect.
        pages.on(event::click, this, [this, &pages](Event& tap) {
            const auto* button = dynamic_cast<DisplayObject*>(tap.target);
            for (; button != nullptr && button != &pages; button = button->parent()) {
                if (button->name == "Start_btn" && level == 1) {
                    kit::Hub::logEvent("SNP - Football Fiasco - Start");
                }
                if (button->name == "Start_btn" || button->name == "Next_btn") {
                    pages.play();
                    return;
                }
            }
        });
    } else {
        MovieClip& story = clip("LevelInstruction_mc");
        story.visible = true;
        story.gotoAndPlay(1);
        story.clip("LevelInstructionText_mc").gotoAndStop(level);
        story.child("Start_btn").on(event::click, this, [this, &story] {
            if (level > 1) {
                kit::Hub::logEvent("SNP - " + levelName() + " - Start");
            }
            story.play();
        });
    }
    child<DressUp>("DressUp_mc").build(level);
}

void Snoopetta2_SNP::Done(bool won) {
    bwin = won;
    gotoAndStop("GameOver");
}

void Snoopetta2_SNP::onGameOver() {
    stop();
    kit::Hub::logEvent("End Screen");
    kit::Hub::logEvent("SNP - End Screen");
    onNextTick(*this, [this] { checkGameOver(); });
}

void Snoopetta2_SNP::checkGameOver() {
    kit::Hub::showTopBanner();
    MovieClip& panel = clip("GameOver_mc");
    if (bwin) {
        restartMusic("LevelWinSound_SNP");
        // The last level has no successor to open, so this branch leaves early: no unlock, no
        // flush and no interstitial check.
        if (level == levelCount) {
            panel.gotoAndStop("GameWin");
            onGameWin();
            return;
        }
        document().open(level + 1);
        document().flushSharedObjectData();
        panel.gotoAndStop("LevelWin");
        onLevelWin();
    } else {
        restartMusic("LevelLoseSound_SNP");
        panel.gotoAndStop("LevelLose");
        onLevelLose();
    }
    kit::Hub::checkInterstitial();
    DocumentClass_SNP::updateRate();
}

void Snoopetta2_SNP::wireLinks(Sprite& panel) {
    kit::Hub::sendOnClick(panel.child("more_btn"), stageEvent::showMoreGames);
    kit::Hub::sendOnClick(panel.child("rate_btn"), stageEvent::rateUs);
    kit::Hub::sendOnClick(panel.child("feed_btn"), stageEvent::achievements);
}

void Snoopetta2_SNP::onLevelWin() {
    kit::Hub::logEvent("SNP - " + levelName() + " - Win");
    if (level == 1) {
        kit::Hub::unlockAchievement("ACH_8");
    }
    kit::Hub::showYoYo();
    Sprite& win = child<Sprite>("GameOver_mc.LevelWin_mc");
    win.child("NextLevel_btn")
        .on(event::click, this, &Snoopetta2_SNP::onNextLevel_btnMouseClickEvent);
    win.child("LevelSelect_btn").on(event::click, this, &Snoopetta2_SNP::levelSelect_Btn);
    win.child("PlayAgain_btn")
        .on(event::click, this, &Snoopetta2_SNP::onPlayAgain_btnMouseClickEvent);
    win.clip("LevelWinText_mc").gotoAndStop(level);
    wireLinks(win);
}

void Snoopetta2_SNP::onGameWin() {
    kit::Hub::logEvent("SNP - " + levelName() + " - Win");
    kit::Hub::send(stageEvent::chapterCompleted);
    kit::Hub::unlockAchievement("ACH_9");
    Sprite& win = child<Sprite>("GameOver_mc.GameWin_mc");
    win.child("PlayAgain_btn")
        .on(event::click, this, &Snoopetta2_SNP::onPlayAgain_btnMouseClickEvent);
    win.child("LevelSelect_btn").on(event::click, this, &Snoopetta2_SNP::levelSelect_Btn);
    kit::Hub::showYoYo();
    wireLinks(win);
}

void Snoopetta2_SNP::onLevelLose() {
    kit::Hub::logEvent("SNP - " + levelName() + " - Lose");
    kit::Hub::showYoYo();
    wireLinks(child<Sprite>("GameOver_mc.LevelLose_mc"));
    onNextTick(*this, [this] { wireLosePanel(); });
}

// Starts from the two-button row with Next hidden, and widens to three only if the next level is
// open. After a loss on level 1 with level 2 locked, Level Select stands at 180 and Play Again at
// 350; with level 2 open they stand at 81.25 and 258.95, and Next at 436.75.
void Snoopetta2_SNP::wireLosePanel() {
    Sprite& lose = child<Sprite>("GameOver_mc.LevelLose_mc");
    DisplayObject& next = lose.child("NextLevel_btn");
    DisplayObject& select = lose.child("LevelSelect_btn");
    DisplayObject& again = lose.child("PlayAgain_btn");
    next.visible = false;
    select.x = twoButtonsSelect;
    again.x = twoButtonsAgain;
    again.on(event::click, this, &Snoopetta2_SNP::onPlayAgain_btnMouseClickEvent);
    select.on(event::click, this, &Snoopetta2_SNP::levelSelect_Btn);
    // countLoss comes first in the condition so that a loss on the last level is counted too; only
    // the flush is skipped there. It also has to run before isOpen below, so that a level opened
    // by this very loss gets its Next button at once.
    if (levelLoseTime.countLoss(document().gameObj(), level) && level < levelCount) {
        document().flushSharedObjectData();
    }
    if (level < levelCount && document().isOpen(level + 1)) {
        next.visible = true;
        next.on(event::click, this, &Snoopetta2_SNP::onNextLevel_btnMouseClickEvent);
        select.x = threeButtonsSelect;
        again.x = threeButtonsAgain;
        next.x = threeButtonsNext;
    }
}

void Snoopetta2_SNP::onNextLevel_btnMouseClickEvent() {
    // The event names the level being left, so it is logged before the increment, while init and
    // the dress-up frame need the new number. The button is wired only where a next level exists,
    // which keeps level in range.
    kit::Hub::logEvent("SNP - " + std::string(levelAt(level).nameOnStart) + " - Next");
    levelLoseTime.restart();
    document().open(level + 1);
    kit::Hub::hideYoYo();
    document().flushSharedObjectData();
    ++level;
    init();
    gotoAndStop("DressUp");
}

// Unlike Next, this does not restart levelLoseTime, so losses add up over replays.
void Snoopetta2_SNP::onPlayAgain_btnMouseClickEvent() {
    kit::Hub::logEvent("SNP - Play Again", {{"Properties", levelName()}});
    init();
    kit::Hub::hideYoYo();
    gotoAndStop("DressUp");
}

void Snoopetta2_SNP::levelSelect_Btn() {
    kit::Hub::logEvent("SNP - Level Select - When " + levelName() + " is over");
    kit::Hub::hideYoYo();
    document().orvLevelSelect();
}

} // namespace tv::snoopetta
