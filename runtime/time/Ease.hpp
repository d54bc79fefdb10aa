#pragma once

#include <optional>
#include <string_view>

namespace tv {

// How a change is spread over its time: `Ease{Ease::Back, Ease::Out}`.
struct Ease {
    enum Curve { Linear, Hold, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
    enum Side { In, Out, InOut };

    Curve curve = Linear;
    Side side = In;

    // "linear", "hold", "backOut", "sineInOut" and so on.
    static std::optional<Ease> parse(std::string_view name);

    // From 0 at 0 to 1 at 1.
    double operator()(double t) const;
};

} // namespace tv
