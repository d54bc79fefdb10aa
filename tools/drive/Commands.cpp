/*
 * Turns one line of script text into one call on the Driver. runCommand() splits off the first
 * word, looks it up in a table, and leaves the rest of the line to the entry, which parses it with
 * the helpers above. Bad words and failed actions both leave as exceptions, so a command has been
 * carried out once runCommand() returns true.
 */
#include "tools/drive/Commands.hpp"

#include "runtime/timeline/Substitution.hpp"

namespace tv {
namespace {

// The ceiling of 1e9 keeps the callers' casts to int in range. The floor is 0 unless the caller
// lowers it, as wheel does to -100 so that it can turn both ways.
double numberIn(std::string_view word, int lowest = 0) {
    const std::optional<double> number = toNumber(word);
    if (!number || *number < lowest || *number > 1e9) {
        throw std::runtime_error("'" + std::string(word) + "' is not a number from " +
                                 std::to_string(lowest) + " up");
    }
    return *number;
}

// Two numbers make a point; anything else is passed on as a name. A mistyped point such as "12,x"
// therefore fails later, when no object of that name is found.
Driver::Target targetIn(std::string_view word) {
    const std::vector<std::string_view> parts = split(word, ", ");
    if (parts.size() == 2 && toNumber(parts[0]) && toNumber(parts[1])) {
        return Point{*toNumber(parts[0]), *toNumber(parts[1])};
    }
    return std::string(word);
}

Key keyIn(std::string_view word) {
    static const std::map<std::string_view, Key> keys{
        {"back", Key::Back},    {"down", Key::Down},           {"up", Key::Up},
        {"left", Key::Left},    {"right", Key::Right},         {"enter", Key::Enter},
        {"home", Key::Home},    {"backspace", Key::Backspace}, {"end", Key::End},
        {"delete", Key::Delete}};
    if (!keys.contains(word)) {
        throw std::runtime_error("unknown key '" + std::string(word) + "'");
    }
    return keys.at(word);
}

// The filter is a plain substring of the path, so an empty one lets every visible named object
// through. An object that is no clip reports frame 1 and an empty label, which keeps the fields
// the same on each line.
void printTree(Driver& driver, std::string_view filter, std::ostream& out) {
    for (DisplayObject* object : driver.visibleObjects()) {
        const std::string path = object->path();
        if (path.find(filter) == std::string::npos) {
            continue;
        }
        const MovieClip* clip = object->asClip();
        const auto* field = dynamic_cast<TextField*>(object);
        const Rect box = object->stageBounds();
        out << "node " << path << " frame=" << (clip != nullptr ? clip->currentFrame() : 1)
            << " label=" << (clip != nullptr ? clip->currentLabel() : "")
            << " box=" << std::lround(box.x) << ',' << std::lround(box.y) << ','
            << std::lround(box.width) << ',' << std::lround(box.height) << " text=";
        // A line feed inside the text would split the node over two lines of output.
        for (const char c : field != nullptr ? field->text() : "") {
            out << (c == '\n' ? ' ' : c);
        }
        out << '\n';
    }
}

void until(Driver& driver, std::string_view arguments) {
    const std::vector<std::string_view> words = split(arguments, " ");
    if (words.empty() || words.size() > 2) {
        throw std::runtime_error("until takes a name and perhaps a time");
    }
    driver.until(words[0], words.size() == 2 ? numberIn(words[1]) : 60000);
}

// Carriage returns count as blanks, so scripts with Windows line ends work too. In "  tap a " the
// first kept index is 2 and the last 6, which gives 6 - 2 + 1 = 5 characters.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) {
        return false;
    }
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view rest = trimmed(line.substr(name.size()));
    // Built anew for each line, because the entries refer to this call's driver, rest and out.
    const std::map<std::string_view, std::function<void()>> commands{
        {"wait", [&] { driver.wait(numberIn(rest)); }},
        {"until", [&] { until(driver, rest); }},
        {"tap", [&] { driver.tap(targetIn(rest)); }},
        {"doubletap", [&] { driver.doubleTap(targetIn(rest)); }},
        {"press", [&] { driver.press(targetIn(rest)); }},
        {"move", [&] { driver.move(targetIn(rest)); }},
        {"release", [&] { rest.empty() ? driver.release() : driver.release(targetIn(rest)); }},
        {"wheel", [&] { driver.wheel(numberIn(rest, -100)); }},
        {"key", [&] { driver.key(keyIn(rest)); }},
        {"type", [&] { driver.type(rest); }},
        {"answer", [&] { driver.answer(static_cast<int>(numberIn(rest))); }},
        {"background", [&] { driver.background(); }},
        {"foreground", [&] { driver.foreground(); }},
        {"shot", [&] { driver.shot(std::string(rest)); }},
        {"tree", [&] { printTree(driver, rest, out); }},
        {"page", [&] { driver.turnToTile(static_cast<int>(numberIn(rest))); }},
        {"chapter", [&] { driver.openChapter(static_cast<int>(numberIn(rest))); }},
    };
    if (!commands.contains(name)) {
        throw std::runtime_error("unknown command '" + std::string(name) + "'");
    }
    commands.at(name)();
    return true;
}

} // namespace tv
