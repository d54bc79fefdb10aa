#pragma once

#include "runtime/core/Color.hpp"

namespace tv {

struct TextFormat {
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    // "text", "title" or a family; the text font stands in for a family that is absent.
    std::string font = "text";
    double size = 24;
    Color color = Color::rgb(0x3a1d3f);
    bool bold = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Whether a word too long for a line is broken before the text is shrunk.
    bool breaksWords = false;
    // The field takes the height of its text, in place of shrinking the text.
    bool autoSize = false;
    Color outline;
    double outlineWidth = 3;
    Color shadow;
    double width = 100;
    double height = 40;

    bool operator==(const TextFormat&) const = default;
};

} // namespace tv
