/*
 * Finds attributes that have no effect. unreadAttributes first collects the names that clips and
 * drawings mention inside braces, from their raw text, and only then walks the parsed clip files
 * with survey. An attribute passes if its element owns it or if the element accepts variables and
 * its name was collected. The match is by name alone, so a variable passes even where a different
 * clip reads it.
 */
#include "runtime/timeline/UnreadAttributes.hpp"

#include "runtime/timeline/ClipReader.hpp"
#include "runtime/timeline/PlacementReader.hpp"

namespace tv {
namespace {

bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isNameCharacter(char c) {
    return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The attributes that an element takes as its own, and whether its others are variables. Elements
// that are not here check their attributes as they are read.
struct Reserved {
    std::string own;
    bool othersAreVariables;
};

// Looks up the element by its tag, except that a <clip> directly under the root has an entry of
// its own, since it is a definition and takes no placement attributes. Null means that the element
// is not judged here. The map is built once and stays, so the pointer remains valid.
const Reserved* reservedOf(const Element& element, bool atTop) {
    // std::less<> allows a lookup by string_view without making a string.
    static const std::map<std::string, Reserved, std::less<>> reserved{
        {"topClip", {std::string(clipAttributes) + " look", true}},
        {"clip",
         {std::string(placementAttributes) + " clip start play still look " +
              std::string(clipAttributes),
          true}},
        {"use", {std::string(placementAttributes) + " clip start play still look", true}},
        {"group", {std::string(placementAttributes) + " look", true}},
        {"art", {std::string(placementAttributes) + " src look", true}},
        {"frame", {"label at length end if look", true}},
        {"default", {"if look", true}},
        {"look", {"id like", true}},
        {"repeat", {"count index if", false}},
        {"attach", {"to below if", false}},
    };
    const auto found = reserved.find(atTop && element.tag() == "clip" ? "topClip" : element.tag());
    return found == reserved.end() ? nullptr : &found->second;
}

void survey(const Element& element, bool atTop, const std::set<std::string, std::less<>>& read,
            std::set<std::string>& faults) {
    if (const Reserved* reserved = reservedOf(element, atTop)) {
        for (const pugi::xml_attribute attribute : element.node().attributes()) {
            const std::string_view name = attribute.name();
            if (isAmong(name, reserved->own)) {
                continue;
            }
            const std::string tag = "<" + std::string(element.tag()) + ">";
            if (!reserved->othersAreVariables) {
                faults.insert(element.where() + ": " + tag + " takes no " + std::string(name));
            } else if (!read.contains(name)) {
                faults.insert(element.where() + ": " + tag + " takes no " + std::string(name) +
                              ", and no clip or drawing reads a variable of that name");
            }
        }
    }
    for (const Element& child : element.children()) {
        survey(child, false, read, faults);
    }
}

} // namespace

// Collects generously and evaluates nothing: "{skin:dark20}" gives skin and dark20, and "{sin(a)}"
// gives sin and a. An extra name can at worst let an unused attribute pass; it cannot cause a
// false fault.
std::set<std::string, std::less<>> namesRead(std::string_view text) {
    std::set<std::string, std::less<>> names;
    for (auto open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // Without a closing brace the count is larger than the text, so substr takes all that is
        // left. The loop then ends below.
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        for (std::size_t at = 0; at < inside.size();) {
            // A name cannot begin in the middle of a word: the e of "1e5" follows a digit and is
            // passed over.
            if (!isNameStart(inside[at]) || (at > 0 && isNameCharacter(inside[at - 1]))) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < inside.size() && isNameCharacter(inside[end])) {
                ++end;
            }
            names.emplace(inside.substr(at, end - at));
            at = end;
        }
        if (close == std::string_view::npos) {
            break;
        }
    }
    return names;
}

std::set<std::string> unreadAttributes(const std::list<SourceFile>& clipFiles,
                                       const Resources& resources) {
    std::set<std::string, std::less<>> read;
    // All names must be known before the first element is judged, because a variable set in one
    // file may be read in another.
    for (const std::string_view prefix : {"clips/", "art/"}) {
        for (const std::string& name : resources.namesUnder(prefix)) {
            read.merge(namesRead(*resources.find(name)));
        }
    }
    std::set<std::string> faults;
    for (const SourceFile& file : clipFiles) {
        // Starts with the children of the root; attributes of the root itself are not judged.
        for (const Element& element : Element(file, file.root()).children()) {
            survey(element, true, read, faults);
        }
    }
    return faults;
}

} // namespace tv
