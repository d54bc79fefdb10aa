#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// An element of a read-only XML tree, or no element, of which everything reads as empty:
// `records.child("Record", 15).child("Row").attribute("A")` needs no checks on the way.
// All texts are UTF-8. A node is cheap to copy, keeps its tree, and may outlive any module.
class XmlNode {
public:
    // The root element of a text in UTF-8 or, where it says so, in windows-1252.
    // A malformed text gives no element, with an error().
    static XmlNode parse(std::string_view bytes);

    explicit operator bool() const { return element_ != nullptr; }
    // Such as "line 3: Start-end tags mismatch".
    std::string error() const;

    std::string name() const;
    // The text directly inside; white space that stands alone between tags does not count.
    std::string text() const;
    std::string attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    std::vector<std::string> attributeNames() const;

    XmlNode parent() const;
    // Child elements count from 0. An empty name stands for any.
    XmlNode child(std::string_view name, int index = 0) const;
    XmlNode child(int index) const { return child({}, index); }
    std::vector<XmlNode> children(std::string_view name = {}) const;

    // The elements on an XPath from here: "male/question[@id='3']/choice".
    // A malformed path is a fault.
    std::vector<XmlNode> select(std::string_view path) const;
    XmlNode selectFirst(std::string_view path) const;

    bool operator==(const XmlNode& other) const { return element_ == other.element_; }

private:
    struct Document;

    XmlNode at(void* element) const;

    std::shared_ptr<const Document> document_;
    void* element_ = nullptr;
};

} // namespace tv
