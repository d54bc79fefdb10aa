/*
 * Sets up the lost screen on the panel's first frame. It counts the loss, lays out the buttons
 * according to whether the next level is open, and wires them to the document and the game
 * timeline. It then picks a comment and a prize picture from the stars that the win panel stored
 * for this level.
 */
#include "chapters/gownglow/shell/LevelLost_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "runtime/text/TextField.hpp"

#include <array>

namespace tv::gownglow {
namespace {

// The comment of each board level, after the common first line.
constexpr std::array<const char*, 6> comments{"CH", "CI", "CJ", "CK", "CL", "CM"};
// Frames 1 to 6 of the comment and prize clips belong to the levels, so the picture for a full set
// comes right after them.
constexpr int allPrizesFrame = 7;

constexpr double twoButtonsAgain = 350;
constexpr double twoButtonsSelect = 674;
constexpr double threeButtonsAgain = 262;
constexpr double threeButtonsSelect = 512;

} // namespace

gamelose_screen_95::gamelose_screen_95(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &gamelose_screen_95::setUp);
}

// Without _nextLevel the other two buttons are set further right, at 350 and 674; with it they
// move to 262 and 512 to make room.
void gamelose_screen_95::placeButtons(bool withNext) {
    child("_nextLevel").visible = withNext;
    child("_tryAgain").x = withNext ? threeButtonsAgain : twoButtonsAgain;
    child("_selectLevel").x = withNext ? threeButtonsSelect : twoButtonsSelect;
}

void gamelose_screen_95::setUp() {
    DocumentClass_GWZ& document = DocumentClass_GWZ::getInstance();
    auto& game = dynamic_cast<Game_GWZ&>(*parent());
    const int level = game.level;
    kit::Hub::showBottomBanner();

    kit::GameObj& record = document.gameObj();
    // The loss is counted before the buttons are placed, so a next level opened by this very loss
    // shows its button at once. The record is saved only when countLoss reports true.
    if (game.levelLoseTime.countLoss(record, level)) {
        document.flushSharedObjectData();
    }
    placeButtons(record.isUnlocked(level + 1));

    child("_selectLevel").on(event::click, this, [&document] {
        kit::Hub::hideYoYo();
        document.orvLevelSelect();
    });
    child("_tryAgain").on(event::click, this, [&game] {
        kit::Hub::logEvent("GWZ - Replay");
        kit::Hub::hideYoYo();
        game.gotoAndStop("game");
    });
    child("_nextLevel").on(event::click, this, [&document] {
        kit::Hub::hideYoYo();
        document.orvSkipLevel();
    });
    kit::Hub::sendOnClick(child("more_games_btn"), stageEvent::showMoreGames);
    kit::Hub::sendOnClick(child("rate_btn"), stageEvent::rateUs);
    kit::Hub::sendOnClick(child("share_btn"), stageEvent::achievements);

    MovieClip& comment = clip("_lose").clip("_comment");
    MovieClip& prizes = clip("_lose").clip("_assets");
    const int stars = game.sharedObjectDataNew().get("prevStar" + std::to_string(level)).asInt();
    const ChapterText& texts = kit::Hub::chapterTxt();
    // Judged by the best win so far, not by the run just lost.
    const bool allWon = stars >= slotCount;
    const std::string line =
        texts["CB"] + "\n" +
        texts[allWon ? "CC" : comments.at(static_cast<std::size_t>(level - 1))];
    comment.gotoAndStop(allWon ? allPrizesFrame : level);
    comment.text("_comment").setText(line);
    comment.text("_comment1").setText(line);
    prizes.gotoAndStop(allWon ? allPrizesFrame : level);
    if (!allWon) {
        MovieClip& items = prizes.clip("_assets_mc");
        items.gotoAndStop(level);
        for (int slot = 1; slot <= slotCount; ++slot) {
            // Two stars put slots 1 and 2 on frame 1 and slot 3 on frame 2.
            items.clip("_asset" + std::to_string(slot)).gotoAndStop(slot <= stars ? 1 : 2);
        }
    }
}

} // namespace tv::gownglow
