/*
 * Turns a share of elapsed time into a share of change, and reads an ease from its name. The
 * curves are written once, as their "in" form for times between 0 and 1; the call operator mirrors
 * them to get the other sides and answers for both ends itself.
 */
#include "runtime/time/Ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace tv {
namespace {

// Four parabolas that meet at height 1. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75, where the second starts with 0.25 + 0.75 = 1.
double bounceOut(double t) {
    const auto arc = [t](double top, double height) {
        return 7.5625 * (t - top / 2.75) * (t - top / 2.75) + height;
    };
    if (t < 1 / 2.75) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75) {
        return arc(1.5, 0.75);
    }
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double easeIn(Ease::Curve curve, double t) {
    using std::numbers::pi;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        return 0;
    case Ease::Quad:
        return t * t;
    case Ease::Cubic:
        return t * t * t;
    case Ease::Quart:
        return std::pow(t, 4);
    case Ease::Quint:
        return std::pow(t, 5);
    case Ease::Sine:
        return 1 - std::cos(t * pi / 2);
    case Ease::Expo:
        // Close to 0 this gives about 0.001, not 0; the exact ends come from the call operator.
        return std::exp2(10 * (t - 1));
    case Ease::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Ease::Back:
        return t * t * (2.70158 * t - 1.70158);
    case Ease::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3);
    case Ease::Bounce:
        return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

std::optional<Ease> Ease::parse(std::string_view name) {
    // In the order of Ease::Curve, as the index is cast to it; the sides below follow Ease::Side
    // likewise.
    constexpr std::array<std::string_view, 12> curves{"linear", "hold",  "quad",    "cubic",
                                                      "quart",  "quint", "sine",    "expo",
                                                      "circ",   "back",  "elastic", "bounce"};
    constexpr std::array<std::string_view, 3> sides{"In", "Out", "InOut"};
    for (std::size_t curve = 0; curve < curves.size(); ++curve) {
        // Only linear and hold may stand without a side: "quad" alone gives nullopt.
        if (curve <= Hold && name == curves[curve]) {
            return Ease{static_cast<Curve>(curve), In};
        }
        for (std::size_t side = 0; side < sides.size() && name.starts_with(curves[curve]); ++side) {
            if (name.substr(curves[curve].size()) == sides[side]) {
                return Ease{static_cast<Curve>(curve), static_cast<Side>(side)};
            }
        }
    }
    return std::nullopt;
}

double Ease::operator()(double t) const {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (side == InOut) {
        // Each half is the "in" curve at double speed and half height. Quad gives 0.125 at 0.25
        // and, mirrored, 0.875 at 0.75.
        return t < 0.5 ? easeIn(curve, 2 * t) / 2 : 1 - easeIn(curve, 2 - 2 * t) / 2;
    }
    return side == In ? easeIn(curve, t) : 1 - easeIn(curve, 1 - t);
}

} // namespace tv
