/*
 * Leads through the pages of rules and on to the game screen, which the skip button reaches at
 * once. showPage both draws a page and records it in page_, from which onContinue decides whether
 * to turn the page or start the game.
 */
#include "chapters/tiptoad/screens/TPD_InstructionScreen.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "chapters/tiptoad/game/TPD_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

namespace {
constexpr int pages = 4;
} // namespace

void TPD_InstructionScreen::initialize() {
    setUI("TPD_InstructionScreenUI");
    addListener(UI().child("playBtn"), event::click, &TPD_InstructionScreen::onContinue);
    addListener(UI().child("skipBtn"), event::click, &TPD_InstructionScreen::onSkip);
    showPage(0);
    Hub::send({stageEvent::hideYoYo, stageEvent::showBottomBanner});
    kit::sounds().playSound(sound::intro);
}

// The buttons' labels come with the clip; the page's texts are set for the page shown.
void TPD_InstructionScreen::showPage(int page) {
    page_ = page;
    // Frames count from 1, so page 0 is frame 1. The frame is changed first, so that the "page"
    // clip looked up next is the one that belongs to it.
    UI().gotoAndStop(page + 1);
    MovieClip& pageClip = UI().clip("page");
    const ChapterText& texts = Hub::chapterTxt();
    const auto& cells = cell::instructions[page];
    // A negative second cell marks a page with a single text, whose field is "txt" instead of the
    // pair "txt_0" and "txt_1".
    if (cells[1] < 0) {
        pageClip.text("txt").setText(texts.cell(cells[0]));
    } else {
        pageClip.text("txt_0").setText(texts.cell(cells[0]));
        pageClip.text("txt_1").setText(texts.cell(cells[1]));
    }
    // Hidden on the last page, where continuing starts the game anyway.
    UI().child("skipBtn").visible = page < pages - 1;
}

void TPD_InstructionScreen::onContinue() {
    if (page_ == pages - 1) {
        switchTo<TPD_GameScreen>();
    } else {
        showPage(page_ + 1);
    }
}

void TPD_InstructionScreen::onSkip() {
    switchTo<TPD_GameScreen>();
}

} // namespace tv::tiptoad
