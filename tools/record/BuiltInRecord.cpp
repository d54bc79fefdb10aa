/*
 * Builds the text of a record from a source record and a list of changes to its wording. Both
 * forms, lettered attributes and numbered cells, are brought to a map from position to text,
 * changed there and written out again in the form they came in. Bad keys and unknown changes throw
 * std::runtime_error.
 */
#include "tools/record/BuiltInRecord.hpp"

#include "contract/ChapterText.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tv {
namespace {

// By position: attribute A and cell 0 are both 0.
using Texts = std::map<int, std::string>;

constexpr int letters = 26;

int positionOf(const std::string& key, bool cells) {
    const char* alphabet = cells ? "0123456789" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Three characters at most also keep the numbers below far from overflowing.
    if (key.empty() || key.size() > 3 || key.find_first_not_of(alphabet) != std::string::npos) {
        throw std::runtime_error("\"" + key + "\" is no key of this record");
    }
    if (cells) {
        return std::stoi(key);
    }
    int column = 0;
    for (char letter : key) {
        // Counts in letters from 1 to 26, without a zero: AW is 1 * 26 + 23, less 1 at the end, so
        // 48, and AA follows Z as 26.
        column = column * letters + (letter - 'A' + 1);
    }
    return column - 1;
}

// The reverse of positionOf: 48 leaves 22, a W, and 48 / 26 - 1 is 0, the A before it.
std::string columnName(int position) {
    const char last = static_cast<char>('A' + position % letters);
    return (position < letters ? "" : columnName(position / letters - 1)) + last;
}

// "B", "E F" or "AW-AZ".
std::vector<int> positionsOf(const std::string& keys, bool cells) {
    std::vector<int> positions;
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        const std::size_t dash = word.find('-');
        const int first = positionOf(word.substr(0, dash), cells);
        const int last = dash == word.npos ? first : positionOf(word.substr(dash + 1), cells);
        // A range that runs backwards gives no position. If nothing else is named, the check below
        // throws.
        for (int position = first; position <= last; ++position) {
            positions.push_back(position);
        }
    }
    if (positions.empty()) {
        throw std::runtime_error("\"" + keys + "\" names no key");
    }
    return positions;
}

std::string escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        // Line breaks and tabs are written as numbers too, since an XML parser turns bare ones in
        // an attribute into spaces.
        const bool plain = std::string_view("&<>\"\r\n\t").find(c) == std::string_view::npos;
        result += plain ? std::string(1, c) : "&#" + std::to_string(c) + ";";
    }
    return result;
}

// Cells are told by their place alone, so a gap must be filled: texts at 0 and 2 give three cells,
// the middle one empty. The lookup adds the missing entries, hence the copy.
std::string asCells(Texts texts) {
    std::string row = "<Row>\n";
    const int count = texts.empty() ? 0 : texts.rbegin()->first + 1;
    for (int position = 0; position < count; ++position) {
        row += "  <Cell>" + escaped(texts[position]) + "</Cell>\n";
    }
    return row + "</Row>";
}

// Attributes carry their names, so a dropped one is simply absent.
std::string asAttributes(const Texts& texts) {
    std::string row = "<Row\n";
    for (const auto& [position, text] : texts) {
        row += "  " + columnName(position) + "=\"" + escaped(text) + "\"\n";
    }
    return row + "/>";
}

} // namespace

// The first match wins, letter case aside, and without one the node returned is empty.
XmlNode findRecord(const XmlNode& records, std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const XmlNode& record : records.children("Record")) {
        const ChapterText text(record);
        if (std::ranges::equal(text["A"] + text.cell(0), name, {}, lower, lower)) {
            return record;
        }
    }
    return {};
}

std::string builtInRecord(const XmlNode& record, const XmlNode& wording) {
    const ChapterText source(record);
    // The key 0 decides the form for the whole record, and keys of the other form then throw.
    const bool cells = source.find("0").has_value();
    Texts texts;
    for (const auto& [key, text] : source.all()) {
        texts[positionOf(key, cells)] = text;
    }
    // Changes apply in the order they are written, so a later one wins where two name the same
    // key.
    for (const XmlNode& change : wording.children()) {
        for (int position : positionsOf(change.attribute("key"), cells)) {
            if (change.name() == "text") {
                texts[position] = change.text();
            } else if (change.name() == "drop") {
                texts.erase(position);
            } else {
                throw std::runtime_error("<" + change.name() + "> is neither <text> nor <drop>");
            }
        }
    }
    return "<Record>" + (cells ? asCells(texts) : asAttributes(texts)) + "</Record>\n";
}

} // namespace tv
