/*
 * Fills an end screen with the pictures and texts of the level played, and connects its buttons.
 * The win and game-over screens call showEnding with their own clip, first text cell and replay
 * button. The replay button starts the game screen with currentLevel untouched, and the three
 * extra links go to the hub as stage events.
 */
#include "chapters/tiptoad/screens/EndScreen.hpp"

#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "chapters/tiptoad/game/TPD_GameScreen.hpp"
#include "chapters/tiptoad/screens/TPD_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

namespace {
// Each end shows the room that was played, and one of those who watch it.
constexpr std::string_view rooms[] = {"library", "gallery", "ballroom"};
// In the same order as rooms, since the level indexes both: 1 gives "gallery" and "tpd.guard".
constexpr std::string_view lookers[] = {"tpd.librarian", "tpd.guard", "tpd.waiter"};
} // namespace

void EndScreen::showEnding(std::string_view clipId, int firstLine,
                           std::string_view playAgainButton) {
    const auto level = TPD_GameVariables::currentLevel;
    setUI(clipId, {{"room", std::string(rooms[level])}, {"who", std::string(lookers[level])}});
    const ChapterText& texts = Hub::chapterTxt();
    // Two cells a level, counted from 0: with firstLine 10, level 2 reads cells 14 and 15.
    const int line = firstLine + 2 * static_cast<int>(level);
    UI().text("txt_0").setText(texts.cell(line));
    UI().text("txt_1").setText(texts.cell(line + 1));

    addListener(UI().child(playAgainButton), event::click, &EndScreen::onPlayAgain);
    addListener(UI().child("btn_levelSelect"), event::click, &EndScreen::onLevelSelect);
    Hub::sendOnClick(UI().child("more_btns.moreGames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(UI().child("more_btns.rateUS_btn"), stageEvent::rateUs);
    Hub::sendOnClick(UI().child("more_btns.ach_btn"), stageEvent::achievements);
}

void EndScreen::onPlayAgain() {
    Hub::logEvent(TPD_GameVariables::levelEvent("Replay"));
    // freeHit takes its default of true, so a replay of the first room can bring up the pop-up
    // again.
    switchTo<TPD_GameScreen>();
}

void EndScreen::onLevelSelect() {
    switchTo<TPD_SelectionScreen>();
}

} // namespace tv::tiptoad
