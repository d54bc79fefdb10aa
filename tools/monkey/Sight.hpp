#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <vector>

namespace tv {

class TextField;

namespace monkey {

// What is on the screen at one moment. It is good until the game's next event.
struct Sight {
    // All that shows a hand, takes typing, or listens for presses or clicks.
    std::vector<DisplayObject*> controls;
    std::vector<DisplayObject*> named;
    std::vector<const TextField*> texts;
};

Sight look();

// An object's path without its digits, so that the twentieth of a kind is nothing new.
std::string kindOf(const DisplayObject& object);

} // namespace monkey
} // namespace tv
