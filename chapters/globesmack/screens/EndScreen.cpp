/*
 * Gives the win and the game over screen their shared texts, buttons and replay. The screens pass
 * in the names of their own fields and buttons, since these differ between the two layouts, while
 * the hub buttons have the same names in both. These methods look everything up in UI(), so a
 * screen calls setUI before them.
 */
#include "chapters/globesmack/screens/EndScreen.hpp"

#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "chapters/globesmack/game/GBS_GameScreen.hpp"
#include "chapters/globesmack/screens/GBS_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

void EndScreen::label(std::string_view messageField, std::string_view messageKey,
                      const std::string& replayButton, const std::string& levelSelectButton) {
    const ChapterText& texts = Hub::chapterTxt();
    UI().text(messageField).setText(texts[messageKey]);
    UI().text(replayButton + ".txt").setText(texts["F"]);
    UI().text(levelSelectButton + ".txt").setText(texts["E"]);
    UI().text("rateUS_btn.txt").setText(texts["G"]);
}

void EndScreen::takeReplayTaps(const std::string& replayButton,
                               const std::string& levelSelectButton) {
    addListener(UI().child(replayButton), event::click, &EndScreen::replay);
    addListener(UI().child(levelSelectButton), event::click,
                [this] { switchTo<GBS_SelectionScreen>(); });
}

void EndScreen::takeHubTaps() {
    Hub::sendOnClick(UI().child("moreGames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(UI().child("rateUS_btn"), stageEvent::rateUs);
    Hub::sendOnClick(UI().child("ach_btn"), stageEvent::achievements);
}

// currentLevel is left as it is, so the game screen starts the same level again and the event
// carries its number.
void EndScreen::replay() {
    Hub::logEvent(GBS_GameVariables::levelEvent("Replay"));
    switchTo<GBS_GameScreen>();
}

} // namespace tv::globesmack
