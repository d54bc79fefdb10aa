/*
 * Sets a watcher up when it reaches the stage, then shows, freezes or hides its radar as its state
 * changes. The number at the end of the instance name picks both the watcher's timings for the
 * current level and its radar, a clip in the backdrop, not a child of the watcher. The name and
 * the level must therefore be set before the stage event runs onAdded, which ends by calling
 * start.
 */
#include "chapters/tiptoad/game/TPD_Character.hpp"

#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "runtime/time/Tween.hpp"

#include <charconv>

namespace tv::tiptoad {
namespace {

constexpr double blinkSeconds = 0.2;
constexpr int blinks = 2;

int numberAfterUnderscore(std::string_view name) {
    int number = 0;
    const std::size_t underscore = name.rfind('_');
    if (underscore != std::string_view::npos) {
        // With no digits to read, from_chars leaves the 0 in place: "char_2" gives 2, "char_"
        // gives 0.
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), number);
    }
    return number;
}

} // namespace

TPD_Character::TPD_Character(const ClipSource& source) : MovieClip(source) {
    on(event::addedToStage, this, &TPD_Character::onAdded);
}

void TPD_Character::onAdded() {
    // If the event comes again, the timings are kept and start is not run twice.
    if (started_) {
        return;
    }
    started_ = true;
    id_ = numberAfterUnderscore(name);
    const auto& level = TPD_GameConstants::TIMINGS.at(TPD_GameVariables::currentLevel);
    timing_ = level.at(static_cast<std::size_t>(id_));
    start();
}

MovieClip* TPD_Character::levelUI() const {
    // Two steps up: the parent is charHolder, and its parent is the level's clip.
    Sprite* holder = parent();
    return holder != nullptr ? dynamic_cast<MovieClip*>(holder->parent()) : nullptr;
}

MovieClip& TPD_Character::radar() const {
    return levelUI()->clip("shadowHolder.hit_" + std::to_string(id_));
}

void TPD_Character::setState(std::string_view state) {
    state_ = state;
    MovieClip& shadow = radar();
    if (state == STATE_LOOK) {
        shadow.visible = true;
        shadow.gotoAndPlay(1);
    } else if (state == STATE_CAUGHT) {
        shadow.visible = true;
        shadow.stop();
    } else {
        shadow.visible = false;
    }
}

// Out and back again, ending fully shown.
void TPD_Character::onCaught() {
    MovieClip& shadow = radar();
    Ref<MovieClip> held(shadow);
    for (int blink = 0; blink < blinks; ++blink) {
        // Fades out start at 0 and 0.4 s, fades in at 0.2 and 0.6 s, so the radar is whole again
        // at 0.8 s.
        const double at = 2 * blink * blinkSeconds;
        delayedCall(at, this, [held] { tween(*held, blinkSeconds).alpha(0).ease({}); });
        delayedCall(at + blinkSeconds, this,
                    [held] { tween(*held, blinkSeconds).alpha(1).ease({}); });
    }
}

} // namespace tv::tiptoad
