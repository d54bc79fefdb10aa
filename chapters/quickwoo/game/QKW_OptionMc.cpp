#include "chapters/quickwoo/game/QKW_OptionMc.hpp"

#include "chapters/quickwoo/game/Stretch.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>

namespace tv::quickwoo {
namespace {

constexpr double roomAroundText = 35;

} // namespace

QKW_OptionMc::QKW_OptionMc(int id, std::string text, bool isChoice)
    : id_(id), text_(std::move(text)) {
    mouseChildren = false;
    mouseEnabled = handCursor = dipsUnderPress = isChoice;
}

void QKW_OptionMc::initialize() {
    setUI("OptionMc", {{"choice", mouseEnabled ? "1" : "0"}});
    TextField& field = UI().text("txt");
    field.setText(text_);
    height_ = std::ceil(field.textHeight()) + roomAroundText;
    stretch(UI(), height_);
}

} // namespace tv::quickwoo
