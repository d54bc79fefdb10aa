#pragma once

#include "runtime/timeline/ClipLibrary.hpp"

#include <stdexcept>

namespace tv {

// A fault in a clip file or a drawing.
struct ClipError : std::runtime_error {
    explicit ClipError(const std::string& message, bool unknownVariable = false,
                       bool placed = false)
        : std::runtime_error(message), unknownVariable(unknownVariable), placed(placed) {}

    // The same with "file:line: " in front, unless it has that already.
    ClipError at(const std::string& where) const {
        return placed ? *this : ClipError(where + ": " + what(), unknownVariable, true);
    }

    bool unknownVariable;
    bool placed;
};

// Replaces each {name}, {arithmetic} and {colour:shade} by its value.
std::string substitute(std::string_view text, const Variables& variables);

// Only if all of the text is a number.
std::optional<double> toNumber(std::string_view text);
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

} // namespace tv
