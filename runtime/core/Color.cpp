/*
 * Converts colors between text and components, and blends them. parse() brings every form to eight
 * hex digits before reading them as one number.
 */
#include "runtime/core/Color.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tv {

std::optional<Color> Color::parse(std::string_view text) {
    if (text == "none") {
        return Color{};
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::string digits;
    for (const char digit : text) {
        // Short forms double each digit: "#1af" becomes "11aaff", and then gets "ff" for full
        // alpha.
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits always fit in 32 bits; a character that is not hex stops the reading before the
    // end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    return rgb(value >> 8, (value & 255) / 255.0);
}

Color Color::mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount), std::lerp(alpha, other.alpha, amount)};
}

std::string Color::hex() const {
    // The mask keeps each component to two digits, so the text and its terminator exactly fill the
    // array.
    const auto byte = [](double value) { return static_cast<int>(std::lround(value * 255)) & 255; };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(red), byte(green), byte(blue));
    return text;
}

} // namespace tv
