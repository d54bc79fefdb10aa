/*
 * Sizes a line's card to its text and lights it up under the pointer if the line is a choice.
 */
#include "chapters/quickwoo/game/QKW_OptionMc.hpp"

#include "chapters/quickwoo/game/Stretch.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>

namespace tv::quickwoo {
namespace {

constexpr double roomAroundText = 35;
constexpr double highlight = 0.45;

} // namespace

QKW_OptionMc::QKW_OptionMc(int id, std::string text, bool isChoice)
    : id_(id), text_(std::move(text)) {
    mouseChildren = false;
    // initialize() reads mouseEnabled later to pick the look. A line that is no choice also gets
    // no roll-over, so it never lights up.
    mouseEnabled = handCursor = isChoice;
}

void QKW_OptionMc::initialize() {
    setUI("OptionMc", {{"choice", mouseEnabled ? "1" : "0"}});
    TextField& field = UI().text("txt");
    field.setText(text_);
    // Rounded up before the room is added: a text 40.2 high gives 41 + 35 = 76.
    height_ = std::ceil(field.textHeight()) + roomAroundText;
    MovieClip& card = UI().clip("card");
    stretch(card, height_);
    addListener(*this, event::rollOver, [&card] { card.tintAmount = highlight; });
    addListener(*this, event::rollOut, [&card] { card.tintAmount = 0; });
}

} // namespace tv::quickwoo
