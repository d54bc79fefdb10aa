#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// Components from 0 to 1, not premultiplied. The default is no paint at all.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
    }
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or "none".
    static std::optional<Color> parse(std::string_view text);

    Color mixed(const Color& other, double amount) const;
    std::string hex() const;
    bool operator==(const Color&) const = default;
};

} // namespace tv
