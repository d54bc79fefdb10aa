/*
 * Hooks into the driver's steps, and every so often reads the events and looks over the texts and
 * buttons on show. What is wrong is thrown from inside the step, up through whatever command was
 * running. What is new goes into the Reach that the caller owns, so it outlasts the inspector.
 */
#include "tools/monkey/Inspector.hpp"

#include "tools/monkey/Sight.hpp"

namespace tv::monkey {
namespace {

constexpr double inspectEveryMs = 400;

// Typing without limit, or line after line, can outgrow any field.
bool mustFit(const TextField& field) {
    return !field.isInput || (field.maxChars > 0 && !field.multiline);
}

// The set sorts the buttons and drops doubles, so neither their order nor their number makes a new
// screen. A button at list.item12 adds " item" to the name.
std::string screenOf(const Sight& sight) {
    std::set<std::string> buttons;
    for (const DisplayObject* control : sight.controls) {
        if (control->handCursor && control->stage() == &mainStage()) {
            buttons.insert(kindOf(*control));
        }
    }
    std::string screen;
    for (const std::string& button : buttons) {
        screen += " " + button.substr(button.rfind('.') + 1);
    }
    return screen;
}

} // namespace

Inspector::Inspector(Driver& driver, Reach& reach, Drawing drawing)
    : driver_(driver), reach_(reach), drawing_(drawing),
      pixels_(context().device().screenWidth, context().device().screenHeight),
      renderer_(driver.engine()) {
    driver.afterStep = [this] { afterStep(); };
}

void Inspector::afterStep() {
    if (framesToDraw_ > 0 && drawing_ == Drawing::NowAndThen) {
        --framesToDraw_;
        renderer_.render(pixels_.canvas());
    }
    if (now() >= inspectedAt_ + inspectEveryMs) {
        inspect();
    }
}

void Inspector::inspect() {
    // Set before anything can throw, and by calls from outside too, which put off the next regular
    // inspection.
    inspectedAt_ = now();
    readEvents();
    const Sight sight = look();
    for (const TextField* field : sight.texts) {
        if (mustFit(*field) && !field->fits()) {
            throw std::runtime_error("the text of " + field->path() +
                                     " does not fit: " + field->text());
        }
    }
    // A new screen is always drawn once.
    if (reach_.screens.insert(screenOf(sight)).second) {
        // The larger number wins, so that a longer run of drawing already asked for is not cut
        // short.
        framesToDraw_ = std::max(framesToDraw_, 1);
    }
}

void Inspector::readEvents() {
    for (const std::string& line : driver_.events()) {
        if (line.starts_with("unknownSound ")) {
            throw std::runtime_error(line);
        }
        if (line.starts_with("analytics ")) {
            // Events that differ only after the first bar count as one.
            reach_.analytics.insert(line.substr(0, line.find('|')));
        } else if (line.starts_with("sound ")) {
            reach_.sounds.insert(line);
        }
    }
    driver_.forgetEvents();
}

} // namespace tv::monkey
