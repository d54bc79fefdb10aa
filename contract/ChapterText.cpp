/*
 * Reads a record's row into one map that holds its attributes by name and its cells by number, so
 * a single lookup serves both.
 */
#include "contract/ChapterText.hpp"

#include "runtime/xml/XmlNode.hpp"

namespace tv {

ChapterText::ChapterText(const XmlNode& record) {
    const XmlNode row = record.child("Row");
    for (const std::string& name : row.attributeNames()) {
        texts_[name] = row.attribute(name);
    }
    int number = 0;
    // Cells are numbered in document order from 0; an empty cell still takes a number.
    for (const XmlNode& cell : row.children("Cell")) {
        texts_[std::to_string(number++)] = cell.text();
    }
}

std::optional<std::string> ChapterText::find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tv
