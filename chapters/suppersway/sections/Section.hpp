#pragma once

#include "chapters/suppersway/Rules.hpp"
#include "chapters/suppersway/sections/Popup.hpp"
#include "chapters/suppersway/shell/Game.hpp"
#include "kit/Kit.hpp"

namespace tv::suppersway {

// Arms a button afresh: arming it again leaves it with one handler.
template <class Function>
void arm(DisplayObject& button, Object* owner, Function function) {
    button.off(event::click, owner);
    button.handCursor = true;
    button.on(event::click, owner, std::move(function));
}

inline void disarm(DisplayObject& button, Object* owner) {
    button.off(event::click, owner);
    button.handCursor = false;
}

// Arms the numbered items of a tab, each with its picture on the frame of its number.
template <class Function>
void armItems(Sprite& holder, std::string_view prefix, std::string_view picture, int count,
              Object* owner, Function onPick) {
    for (int i = 1; i <= count; ++i) {
        MovieClip& item = holder.clip(std::string(prefix) + std::to_string(i));
        item.gotoAndStop(1);
        item.clip(picture).gotoAndStop(i);
        arm(item, owner, [onPick, i] { onPick(i); });
    }
}

// Rests a section's pop-up, listening for taps on it. In the tutorial it then waits on the intro
// with the panel hidden, and the result is true; otherwise the panel is shown and armed at once.
template <class Section>
bool openWithIntro(Section* section, Popup& popup, DisplayObject& panel, int introFrame,
                   void (Section::*onTap)(), void (Section::*init)()) {
    popup.placeAt(Popup::home);
    popup.on(event::click, section, onTap);
    panel.visible = !Game::isTutorial;
    if (Game::isTutorial) {
        popup.present(introFrame);
    } else {
        (section->*init)();
    }
    return Game::isTutorial;
}

// A direct event of the date under way, named by its prefix, the suitor and its suffix.
inline void logDate(std::string_view prefix, std::string_view suffix) {
    kit::Hub::logUsageEvent(dateEvent(prefix, Game::cur_level, suffix));
}

// Gives item `selected` of a numbered row its selected look, and the others their normal one.
inline void lookSelected(Sprite& holder, std::string_view prefix, int count, int selected) {
    for (int i = 1; i <= count; ++i) {
        holder.child<MovieClip>(std::string(prefix) + std::to_string(i))
            .gotoAndStop(i == selected ? 2 : 1);
    }
}

// Brings a hint into view, each of its pictures on the frame of what the suitor wants.
inline void showHint(MovieClip& hint,
                     std::initializer_list<std::pair<std::string_view, int>> wanted) {
    hint.x = 0;
    for (const auto& [picture, frame] : wanted) {
        hint.clip(picture).gotoAndStop(frame);
    }
}

} // namespace tv::suppersway
