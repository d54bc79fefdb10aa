/*
 * Runs the chapter's screens as frames of one timeline, with frame scripts that set up sound,
 * banners, logging and buttons as a screen is reached. The title leads to the tutorial; a first
 * visit and every replay then pass through the "game" frame, which jumps to the frame of the
 * current level. The level, the score and the animation flag live here, and the panels on the end
 * screens reach them through their parent. Item unlocks are kept in the local store and mirrored
 * in assetArray, so the mirror has to be rebuilt after the store changes.
 */
#include "chapters/gownglow/shell/Game_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/board/Card2Flip.hpp"
#include "chapters/gownglow/board/LevelObject_GWZ.hpp"
#include "chapters/gownglow/shell/Countdown_GWZ.hpp"
#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/LevelComplete_GWZ.hpp"
#include "chapters/gownglow/shell/LevelLost_GWZ.hpp"
#include "chapters/gownglow/shell/Tutorial_GWZ.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::gownglow {
namespace {

constexpr int finaleFrame = 16;

} // namespace

// Joins the two numbers without a separator: level 2, slot 1 gives asset21. That stays unambiguous
// while slots have one digit. Stored progress hangs on these keys, so another format would lose
// sight of it.
std::string assetKey(int level, int slot) {
    return "asset" + std::to_string(level) + std::to_string(slot);
}

Game_GWZ::Game_GWZ(const ClipSource& source) : MovieClip(source), store_(LocalStore::open("1546")) {
    addFrameScript(1, this, &Game_GWZ::onTitle);
    addFrameScript("game", this, &Game_GWZ::onGame);
    addFrameScript("tutorial", this, &Game_GWZ::onTutorial);
    addFrameScript("win", this, &Game_GWZ::onWin);
    // onGame lands here at level 7. Unlike a board, this frame starts the countdown and lets the
    // timeline run on; the script at finaleFrame stops it.
    addFrameScript("level7", this, [this] {
        countdown().gotoAndPlay(2);
        play();
    });
    addFrameScript(finaleFrame, this, [this] {
        stop();
        kit::sounds().removeAllSounds();
        kit::Hub::hideYoYo();
        kit::sounds().playSound("Level246Sound");
    });
    addFrameScript("gameComplete", this, &Game_GWZ::onGameComplete);
    // The level is read when the frame is shown, not when the script is added, so the log names
    // the level just lost.
    addFrameScript("losescreen", this, [this] {
        const std::string n = std::to_string(level);
        kit::Hub::logEvent("GWZ - Lose Level " + n);
        kit::Hub::logEvent("End Screen");
        kit::Hub::logEvent("GWZ - End Screen");
        kit::Hub::showYoYo();
        kit::Hub::checkInterstitial();
    });
    // One handler serves all boards, because onBoard tells them apart by the level field and not
    // by the frame.
    for (int board = 1; board <= boardCount; ++board) {
        addFrameScript("level" + std::to_string(board), this, &Game_GWZ::onBoard);
    }
}

// The string is the clip's name in the library and need not match the class: mc_tutorial becomes a
// Tutorial_GWZ. Typed lookups such as countdown() count on these pairs.
void Game_GWZ::bindClips(ClipLibrary& library) {
    library.bind<Tutorial_GWZ>("mc_tutorial");
    library.bind<Countdown_GWZ>("mc_countdown_209");
    library.bind<LevelObject_GWZ>("LevelObject_GWZ");
    library.bind<Card2Flip>("Card2Flip");
    library.bind<mc_excitmentBar>("mc_excitmentBar");
    library.bind<mc_levelComplete_7>("mc_levelComplete_7");
    library.bind<gamelose_screen_95>("gamelose_screen_95");
    library.bind<mc_dressUp_216>("mc_dressUp_216");
    library.bind<gwzCategoryPanel>("gwzCategoryPanel");
}

// Array indexes start at 0 and key numbers at 1, so assetArray[1][2] holds the value of asset23.
// The array is fixed at 6 by 3 and its indexing is unchecked, so boardCount and slotCount must not
// outgrow it.
void Game_GWZ::rebuildAssetArray() {
    for (int row = 0; row < boardCount; ++row) {
        for (int slot = 0; slot < slotCount; ++slot) {
            assetArray[row][slot] = store_.get(assetKey(row + 1, slot + 1)).asInt();
        }
    }
}

void Game_GWZ::onTitle() {
    stop();
    level = 1;
    levelLoseTime.restart();
    score = 0;
    layoutValue = 0;
    animFinish = false;
    for (int row = 1; row <= boardCount; ++row) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            // Only missing keys get a 0, so items won in an earlier session stay unlocked when the
            // title is shown again.
            if (!store_.has(assetKey(row, slot))) {
                store_.set(assetKey(row, slot), 0);
            }
        }
    }
    store_.flush();
    rebuildAssetArray();
    kit::sounds().removeAllSounds();
    kit::Hub::hideYoYo();
    child("playBtn").on(event::click, this, &Game_GWZ::onPlay);
}

void Game_GWZ::onPlay() {
    kit::Hub::logEvent("GWZ - Start Game");
    kit::Hub::showBottomBanner();
    child("playBtn").off(event::click, this);
    gotoAndStop("tutorial");
    // The flag has three states: absent before the first play, true until the tutorial is left,
    // false from then on. Testing for the key and not its value keeps later plays from turning it
    // back to true.
    if (!store_.has("isFirstTime")) {
        store_.set("isFirstTime", true);
        store_.flush();
    }
}

// The dispatcher: it shows no screen of its own but forwards to the level's frame, so level 3 goes
// to "level3". Replay buttons come back through here, which logs a new start and, on a board, lets
// onBoard reset the score.
void Game_GWZ::onGame() {
    kit::sounds().removeAllSounds();
    kit::Hub::showBottomBanner();
    kit::Hub::logEvent("GWZ - Start Level " + std::to_string(level));
    kit::Hub::logEvent("Start Screen");
    kit::Hub::logEvent("GWZ - Start Screen");
    stop();
    gotoAndStop("level" + std::to_string(level));
}

void Game_GWZ::onTutorial() {
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("Level135Sound");
    kit::Hub::hideYoYo();
    kit::Hub::showBottomBanner();
}

void Game_GWZ::onBoard() {
    stop();
    score = 0;
    kit::sounds().removeAllSounds();
    // Odd levels share one tune and even levels the other.
    kit::sounds().playSound(level % 2 == 1 ? "Level135Sound" : "Level246Sound");
    if (level == 1) {
        kit::Hub::hideYoYo();
    }
    child("time_up").visible = false;
    board().start(*this);
}

void Game_GWZ::onWin() {
    const std::string n = std::to_string(level);
    kit::Hub::logEvent("GWZ - Win Level " + n);
    kit::Hub::logEvent("End Screen");
    kit::Hub::logEvent("GWZ - End Screen");
    kit::Hub::showYoYo();
    // Polls for the end of the panel's animation, which mc_levelComplete_7 reports by setting
    // animFinish on its last frame.
    on(event::enterFrame, this, &Game_GWZ::watchWinAnimation);
    stop();
    kit::Hub::showBottomBanner();
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("LevelWin", false);

    DocumentClass_GWZ& document = DocumentClass_GWZ::getInstance();
    MovieClip& share = clip("share_btn");
    share.on(event::click, this, [&share, &document] {
        share.gotoAndStop(share.currentFrame() == 1 ? 2 : 1);
        document.onAchievementsClick();
    });
    kit::Hub::sendOnClick(child("more_games_btn"), stageEvent::showMoreGames);
    kit::Hub::sendOnClick(child("rate_btn"), stageEvent::rateUs);
    child("_seletLevel").on(event::click, this, [&document] {
        kit::Hub::hideYoYo();
        document.orvLevelSelect();
    });
    child("_replay").on(event::click, this, [this] {
        kit::Hub::logEvent("GWZ - Replay");
        kit::Hub::hideYoYo();
        gotoAndStop("game");
    });
    child("_nextLevel").on(event::click, this, [this, &document] {
        kit::Hub::hideYoYo();
        // Moving on starts the count of losses afresh, so losses on this level don't count towards
        // opening a later one.
        levelLoseTime.restart();
        document.orvSkipLevel();
    });
    // Winning the last board already completes the chapter; the finale, one level on, has its own
    // achievement in onGameComplete.
    if (level == boardCount) {
        kit::Hub::send(stageEvent::chapterCompleted);
        kit::Hub::unlockAchievement("ACH_29");
    }
}

void Game_GWZ::onGameComplete() {
    kit::sounds().removeAllSounds();
    kit::Hub::hideAdBanner();
    kit::Hub::hideYoYo();
    kit::Hub::logEvent("GWZ - Finish Level 7");
    kit::Hub::logEvent("End Screen");
    kit::Hub::logEvent("GWZ - End Screen");
    stop();
    child("final_screen").on(event::click, this, [this] {
        // Taken off at the first click, so a second one can't open the level select again.
        child("final_screen").off(event::click, this);
        kit::Hub::showBottomBanner();
        DocumentClass_GWZ::getInstance().orvLevelSelect();
    });
    clip("btnTap").text("txt").setText(kit::Hub::chapterTxt()["W"]);
    // Repeats on this screen the outfit that was chosen in the finale and kept on the timeline.
    dress(clip("final_screen"), outfit);
    if (level == finaleLevel) {
        kit::Hub::logEvent("GWZ - Finish Level 7");
        kit::Hub::send(stageEvent::chapterCompleted);
        kit::Hub::unlockAchievement("ACH_30");
    }
}

// Removes itself in both cases: when the player has left the win frame early, and when the
// animation is over. The interstitial check thus runs once per win at most, and clearing
// animFinish readies the flag for the next win.
void Game_GWZ::watchWinAnimation() {
    if (currentLabel() != "win") {
        off(event::enterFrame, this, &Game_GWZ::watchWinAnimation);
    } else if (animFinish) {
        off(event::enterFrame, this, &Game_GWZ::watchWinAnimation);
        kit::Hub::checkInterstitial();
        animFinish = false;
    }
}

Countdown_GWZ& Game_GWZ::countdown() const {
    return child<Countdown_GWZ>("_cdpopup");
}

// The board's clip is called _level1 on whichever board frame is showing, so the name says nothing
// about the current level.
LevelObject_GWZ& Game_GWZ::board() const {
    return child<LevelObject_GWZ>("_level1");
}

// With six boards these are frames 9 to 14. Pause and resume can come on any screen, and this test
// keeps them from looking up a board that isn't there.
bool Game_GWZ::isOnBoard() const {
    constexpr int firstBoardFrame = 9;
    return currentFrame() >= firstBoardFrame && currentFrame() < firstBoardFrame + boardCount;
}

void Game_GWZ::pauseBoard() {
    if (isOnBoard()) {
        board().pauseTimer();
    }
}

void Game_GWZ::resumeBoard() {
    if (isOnBoard()) {
        board().resumeTimer();
    }
}

} // namespace tv::gownglow
