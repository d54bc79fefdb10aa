#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class XmlNode;

// One record of a localization file. A text that the record lacks reads as empty.
class ChapterText {
public:
    ChapterText() = default;
    // From a <Record>; no element gives an empty record.
    explicit ChapterText(const XmlNode& record);

    // An attribute of the record's row: "A" is the record's key, and the texts start at "B".
    std::string operator[](std::string_view attribute) const {
        return find(attribute).value_or("");
    }
    // A cell of the row: 0 is the record's key.
    std::string cell(int number) const { return (*this)[std::to_string(number)]; }
    // By attribute, or by cell number in decimal.
    std::optional<std::string> find(std::string_view key) const;

    bool isEmpty() const { return texts_.empty(); }
    const std::map<std::string, std::string, std::less<>>& all() const { return texts_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace tv
