/*
 * Fills the labels from the chapter's texts, plays the intro sound, hides the yo-yo and shows the
 * top banner, then lets the start button switch to GBS_GameScreen.
 */
#include "chapters/globesmack/screens/GBS_InstructionScreen.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "chapters/globesmack/game/GBS_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

void GBS_InstructionScreen::initialize() {
    setUI("GBS_InstructionScreenUI");
    const ChapterText& texts = Hub::chapterTxt();
    UI().text("i_txt").setText(texts["N"]);
    UI().text("start_btn.txt").setText(texts["T"]);
    constexpr std::array<std::string_view, 5> tips{"O", "P", "Q", "R", "S"};
    // The place in the list picks the text field, so key O lands in t_0 and key S in t_4.
    for (std::size_t tip = 0; tip < tips.size(); ++tip) {
        UI().text("t_" + std::to_string(tip)).setText(texts[tips[tip]]);
    }
    kit::sounds().playSound(sound::intro);
    Hub::send({stageEvent::hideYoYo, stageEvent::showTopBanner});
    addListener(UI().child("start_btn"), event::click, [this] { switchTo<GBS_GameScreen>(); });
}

} // namespace tv::globesmack
