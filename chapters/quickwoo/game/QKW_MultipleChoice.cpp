/*
 * Stacks lines in a column and stretches the bubble around them. A tapped line and one that
 * selects itself after a delay send the same event with the line's id, so a listener need not tell
 * them apart.
 */
#include "chapters/quickwoo/game/QKW_MultipleChoice.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "chapters/quickwoo/game/Stretch.hpp"
#include "kit/screens/ResultEvent.hpp"
#include "runtime/time/Tween.hpp"

namespace tv::quickwoo {
namespace {

constexpr double margin = 20; // Above the first line and below the last.
constexpr double gap = 10;
constexpr double indent = 10;
constexpr double tailWidth = 68;

} // namespace

void QKW_MultipleChoice::initialize() {
    setUI("QKW_MultipleChoiceUI");
}

void QKW_MultipleChoice::addOption(int id, const std::string& text, bool autoRemove) {
    QKW_OptionMc& option = append(id, text, !autoRemove);
    const auto select = [this, &option] {
        kit::ResultEvent selected(OPTION_SELECTED, option.id());
        dispatchEvent(selected);
    };
    if (autoRemove) {
        delayedCall(QKW_GameConstants::ANS_TIMEOUT, &option, select);
    } else {
        addListener(option, event::click, select);
    }
}

void QKW_MultipleChoice::addRemark(const std::string& text) {
    append(0, text, false);
}

QKW_OptionMc& QKW_MultipleChoice::append(int id, const std::string& text, bool isChoice) {
    const Ref<QKW_OptionMc> option = make<QKW_OptionMc>(id, text, isChoice);
    option->name = isChoice ? "option_" + std::to_string(options_.size()) : "speech";
    // The first line stands at 20; if it is 60 high it ends at 80, and the next one starts at 90.
    option->moveTo({indent, options_.empty() ? margin : options_.back()->bottom() + gap});
    options_.push_back(option);
    addChild(option);
    // Has to follow addChild: a line knows its height only once it is built on joining the stage,
    // and the background is measured from the last line's bottom.
    fitBackground();
    return *option;
}

void QKW_MultipleChoice::removeAllOptions() {
    for (const Ref<QKW_OptionMc>& option : std::exchange(options_, {})) {
        removeChild(*option);
    }
}

void QKW_MultipleChoice::setSide(Side side) {
    const bool mirrored = side == Side::Left;
    MovieClip& background = UI();
    background.gotoAndStop(mirrored ? "left" : "right");
    background.scaleX = mirrored ? -1 : 1;
    // A negative scale flips the art about its origin, so it is shifted back to the right. At a
    // width of 500, x becomes 432 and the flipped art reaches from -68 to 432, which leaves the
    // tail outside the column of lines.
    background.x = mirrored ? background.width() - tailWidth : 0;
    fitBackground();
}

double QKW_MultipleChoice::bottom() const {
    return y + backgroundHeight();
}

void QKW_MultipleChoice::fitBackground() {
    stretch(UI(), backgroundHeight());
}

double QKW_MultipleChoice::backgroundHeight() const {
    // Without lines this is just the two margins, 40.
    return margin + (options_.empty() ? margin : options_.back()->bottom());
}

} // namespace tv::quickwoo
