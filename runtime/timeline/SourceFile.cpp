/*
 * Parses a clip file and gives typed access to the attributes of its elements. SourceFile owns the
 * document and the positions of its line ends; an Element is a light handle that points back to
 * it, so the file must outlive its elements. The typed getters go through Element::text, which
 * substitutes variables before anything is interpreted. Faults leave as a ClipError that carries
 * the file and line.
 */
#include "runtime/timeline/SourceFile.hpp"

#include <algorithm>

namespace tv {
namespace {

// Anything but these words counts as true, "1" and "yes" alike. Empty text needs its own test,
// because isAmong does not find it in this list.
bool isTrue(std::string_view value) {
    return !value.empty() && !isAmong(value, "0 false none");
}

} // namespace

bool isAmong(std::string_view word, std::string_view list) {
    // A hit counts only with a blank or an end of the list on both sides. Looking for "scale" in
    // "scaleX scale", the hit at 0 is followed by X and passed over, and the one at 7 matches.
    for (auto at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) {
            return true;
        }
    }
    return false;
}

SourceFile::SourceFile(std::string name, std::string_view bytes) : name_(std::move(name)) {
    // Gathered before parsing, because a parse error already needs whereAt. The positions ascend,
    // as its binary search requires.
    for (auto at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result = document_.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        throw ClipError(result.description()).at(whereAt(result.offset));
    }
}

std::string SourceFile::whereAt(std::ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
    return name_ + ":" + std::to_string(line);
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node_.children()) {
        // Text, comments and other nodes are left out.
        if (child.type() == pugi::node_element) {
            elements.emplace_back(*file_, child);
        }
    }
    return elements;
}

void Element::fail(const std::string& message) const {
    throw ClipError(message).at(where());
}

std::string Element::filledIn(std::string_view text, const Variables& variables) const {
    try {
        return substitute(text, variables);
    } catch (const ClipError& error) {
        // An error that already names its place passes through unchanged, and the mark for an
        // unknown variable is kept.
        throw error.at(where());
    }
}

std::string Element::text(const char* name, const Variables& variables, const char* unset) const {
    // The default is substituted too, so it may hold variables itself.
    return filledIn(node_.attribute(name).as_string(unset), variables);
}

double Element::number(const char* name, const Variables& variables, double unset) const {
    // The default stands in only for a missing attribute. One that is present but empty fails,
    // having no number.
    return has(name) ? numbers(name, variables, 1)[0] : unset;
}

std::vector<double> Element::numbers(const char* name, const Variables& variables,
                                     std::size_t count) const {
    const std::string value = text(name, variables);
    const std::vector<std::string_view> words = split(value, " ,");
    std::vector<double> numbers;
    for (const std::string_view word : words) {
        if (const std::optional<double> number = toNumber(word)) {
            numbers.push_back(*number);
        }
    }
    // Both counts are needed. For two numbers, "1 x 2" has two numbers but three words, and "1 x"
    // has two words but one number. Passing this also means that a caller who asked for one may
    // read element 0.
    if (words.size() != count || numbers.size() != count) {
        fail(name + ("=\"" + value + "\" should be ") + std::to_string(count) + " number(s)");
    }
    return numbers;
}

bool Element::flag(const char* name, const Variables& variables, bool unset) const {
    return has(name) ? isTrue(text(name, variables)) : unset;
}

Color Element::color(const char* name, const Variables& variables, Color unset) const {
    if (!has(name)) {
        return unset;
    }
    const std::string value = text(name, variables);
    const std::optional<Color> color = Color::parse(value);
    if (!color) {
        fail(name + ("=\"" + value + "\" is no colour"));
    }
    return *color;
}

// Without `if` the element stays. The comparison is of text, after substitution and with blanks
// kept: "1.0=1" is false.
bool Element::isWanted(const Variables& variables) const {
    const std::string condition = text("if", variables, "true");
    const std::size_t equals = condition.find('=');
    if (equals == std::string::npos) {
        return isTrue(condition);
    }
    // For "a!=b" the '=' is at 2 and the '!' at 1, so "a" is compared with "b". They differ, and
    // the negation makes the result true.
    const bool negated = equals > 0 && condition[equals - 1] == '!';
    const bool same =
        condition.substr(0, equals - (negated ? 1 : 0)) == condition.substr(equals + 1);
    return same != negated;
}

} // namespace tv
