/*
 * Replaces the {…} parts of attribute text by values. substitute cuts the text at the braces and
 * evaluated picks one of three readings: a plain variable name, a colour with shades, or
 * arithmetic. Arithmetic is a recursive descent parser in which sum calls product, product calls
 * factor, and factor returns to sum through call for brackets and functions. Failures are thrown
 * as ClipError without a place, for the caller to add. toNumber and split also serve the other
 * readers.
 */
#include "runtime/timeline/Substitution.hpp"

#include "runtime/core/Color.hpp"
#include "runtime/core/Geometry.hpp"

#include <algorithm>
#include <charconv>

namespace tv {
namespace {

// Shadows lean to plum, which is warmer than black.
constexpr Color shadowColor = Color::rgb(0x52214f);

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The result refers into the map, so it lasts only as long as the entry. The flag on the error
// lets a catcher tell a missing variable from other faults.
const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        throw ClipError("unknown variable '" + std::string(name) + "'", true);
    }
    return found->second;
}

// Works through rest_ from the front, each method consuming what it has understood. whole_ keeps
// the full text for the error message.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables)
        : whole_(text), rest_(text), variables_(variables) {}

    double result() {
        const double value = sum();
        // take(' ') is called for its side effect of dropping trailing blanks; it returns false,
        // as no blank is left to match. Then anything left over is an error, as in "1 2", and so
        // is a result that is not finite, as from 1/0.
        if (take(' ') || !rest_.empty() || !std::isfinite(value)) {
            fail();
        }
        return value;
    }

private:
    [[noreturn]] void fail() const {
        throw ClipError("cannot work out {" + std::string(whole_) + "}");
    }

    bool take(char wanted) {
        // With nothing but blanks left the search gives npos, which min cuts down to the length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const bool found = rest_.starts_with(wanted);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Works from left to right, so 7-2-1 is 4. Since product takes its operators first, 1+2*3 is
    // 7.
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The sign follows the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            // A plain bracket is handled as a function with an empty name.
            return call("");
        }
        // The dot belongs to the word so that "1.5" stays in one piece.
        const auto end =
            std::ranges::find_if(rest_, [](char c) { return !isNameCharacter(c) && c != '.'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (take('(')) {
            return call(word);
        }
        std::optional<double> number = toNumber(word);
        // A word that is no number is a variable, whose value must be a number in turn. An empty
        // word, as after the plus in "1+", skips the lookup and ends in fail, which quotes the
        // whole expression.
        if (!number && !word.empty()) {
            number = toNumber(valueOf(word, variables_));
        }
        if (!number) {
            fail();
        }
        return *number;
    }

    // Entered with the opening bracket already consumed. A missing second argument equals the
    // first, so min(5) is 5.
    double call(std::string_view name) {
        const double a = sum();
        const double b = take(',') ? sum() : a;
        // For rand: the fractional part of a large multiple of a sine. It depends on the argument
        // alone, so the same argument gives the same value on every frame and every run.
        const double scatter = std::sin(a * 12.9898 + 4.1) * 43758.5453;
        // All results are worked out before the name is looked up. A NaN from sqrt of a negative
        // number does no harm unless sqrt was the one asked for.
        const std::pair<std::string_view, double> results[] = {
            {"", a},
            {"sin", std::sin(toRadians(a))},
            {"cos", std::cos(toRadians(a))},
            {"abs", std::abs(a)},
            {"floor", std::floor(a)},
            {"sqrt", std::sqrt(a)},
            {"min", std::min(a, b)},
            {"max", std::max(a, b)},
            {"rand", scatter - std::floor(scatter)},
        };
        const auto* found =
            std::ranges::find(results, name, &std::pair<std::string_view, double>::first);
        if (!take(')') || found == std::end(results)) {
            fail();
        }
        return found->second;
    }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

// Takes a colour and then shades, applied in turn to the result so far. "{skin:dark20:light10}"
// looks up skin, mixes it by 0.2 with shadowColor and then by 0.1 with white. A colour that starts
// with # is used directly.
std::string shadedColor(std::string_view text, const Variables& variables) {
    const std::vector<std::string_view> steps = split(text, ": ");
    std::string base =
        text.starts_with('#') ? std::string(steps[0]) : valueOf(steps.at(0), variables);
    std::optional<Color> color = Color::parse(base);
    // A fully transparent colour is returned as it was written, and its shades are not looked at.
    if (color && color->alpha == 0) {
        return base;
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const bool dark = steps[i].starts_with("dark");
        const bool known = dark || steps[i].starts_with("light");
        // Four letters of "dark" or five of "light" are cut off, and the rest must be a number.
        const auto percent = known ? toNumber(steps[i].substr(dark ? 4 : 5)) : std::nullopt;
        if (!color || !percent) {
            throw ClipError("cannot shade {" + std::string(text) + "}, where the colour is '" +
                            base + "'");
        }
        color = color->mixed(dark ? shadowColor : Color::rgb(0xffffff), *percent / 100);
    }
    return color ? color->hex() : base;
}

std::string evaluated(std::string_view text, const Variables& variables) {
    // A lone name gives its value untouched, so it may be any text, such as a font or a colour.
    // "12" also consists of name characters, but as a number it goes on to the arithmetic.
    if (std::ranges::all_of(text, isNameCharacter) && !toNumber(text)) {
        return valueOf(text, variables);
    }
    if (text.find(':') != std::string_view::npos) {
        return shadedColor(text, variables);
    }
    // Rounds to four decimals, so 1/3 becomes 0.3333. Adding 0.0 turns a negative zero into a
    // plain one, which would otherwise print as "-0".
    const double value = std::round(Arithmetic(text, variables).result() * 1e4) / 1e4 + 0.0;
    // Fixed notation writes no exponent, so the largest double needs 309 digits; the buffer has
    // room for that and a sign.
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // The text shrinks from the front and values go straight to the result, so a brace inside a
    // value is not expanded again.
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw ClipError("a { is not closed in '" + std::string(text) + "'");
        }
        result += text.substr(0, open);
        result += evaluated(text.substr(open + 1, close - open - 1), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// from_chars ignores the locale and takes neither leading blanks nor a plus sign. "5px" fails
// because the parse stops early; "inf" and "nan" parse but are not finite.
std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value)
                                                                       : std::nullopt;
}

// Each character of the separators divides on its own, and a run of them counts as one, so no word
// is empty: "1, 2" split at " ," gives two words. The words are views and need the text to stay
// alive.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t from = text.find_first_not_of(separators); from != std::string_view::npos;) {
        const std::size_t to = text.find_first_of(separators, from);
        words.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return words;
}

} // namespace tv
