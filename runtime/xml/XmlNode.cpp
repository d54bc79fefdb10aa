/*
 * Wraps a pugixml tree in handles that can be copied and kept freely. Each non-empty XmlNode
 * shares ownership of the Document, so the tree lives as long as some node of it does. Navigation
 * goes through at, which yields an empty node for anything that is not an element. Failures do not
 * throw: parse leaves its message in the document for error, and select reports a bad path to the
 * context.
 */
#include "runtime/xml/XmlNode.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/xml/Encoding.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace tv {
namespace {

// A null pointer gives pugixml's empty node, whose name, values and children are empty. That is
// why the methods below do not test for an empty XmlNode first.
pugi::xml_node nodeOf(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

// An empty name matches every element.
bool isElement(pugi::xml_node node, std::string_view name = {}) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

} // namespace

// The message is stored beside the tree so that a failed parse, which has no element, can still be
// asked for its error.
struct XmlNode::Document {
    pugi::xml_document tree;
    std::string error;
};

// On failure the returned node holds the document with its error but no element.
XmlNode XmlNode::parse(std::string_view bytes) {
    const auto document = std::make_shared<Document>();
    XmlNode root;
    root.document_ = document;

    const std::optional<std::string> text = xmlToUtf8(bytes);
    if (!text) {
        document->error = "the text is in neither UTF-8 nor declared windows-1252";
        return root;
    }
    // The converted text still carries its old declaration, so the encoding is stated here and not
    // left to detection. load_buffer copies the text, which may go away afterwards.
    const pugi::xml_parse_result result = document->tree.load_buffer(
        text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text->substr(0, result.offset), '\n') + 1;
        document->error = "line " + std::to_string(line) + ": " + result.description();
        return root;
    }
    return root.at(document->tree.document_element().internal_object());
}

// The pointer must belong to this node's document, since that is the one kept alive. An empty
// result has no document either, so its error is empty.
XmlNode XmlNode::at(void* element) const {
    XmlNode node;
    if (isElement(nodeOf(element))) {
        node.document_ = document_;
        node.element_ = element;
    }
    return node;
}

std::string XmlNode::error() const {
    return document_ ? document_->error : std::string();
}

std::string XmlNode::name() const {
    return nodeOf(element_).name();
}

// Joins only the text directly inside the element: "ab<i>c</i>d" gives "abd".
std::string XmlNode::text() const {
    std::string text;
    for (const pugi::xml_node piece : nodeOf(element_)) {
        text += piece.value(); // Empty for an element.
    }
    return text;
}

// A missing attribute and an empty one both give ""; hasAttribute tells them apart. The name is
// copied because a string_view need not end in a null.
std::string XmlNode::attribute(std::string_view name) const {
    return nodeOf(element_).attribute(std::string(name).c_str()).value();
}

bool XmlNode::hasAttribute(std::string_view name) const {
    return !nodeOf(element_).attribute(std::string(name).c_str()).empty();
}

std::vector<std::string> XmlNode::attributeNames() const {
    std::vector<std::string> names;
    for (const pugi::xml_attribute attribute : nodeOf(element_).attributes()) {
        names.emplace_back(attribute.name());
    }
    return names;
}

XmlNode XmlNode::parent() const {
    // The parent of the root element is the document node, which is no element, so the result is
    // empty.
    return at(nodeOf(element_).parent().internal_object());
}

XmlNode XmlNode::child(std::string_view name, int index) const {
    for (const pugi::xml_node node : nodeOf(element_)) {
        // The index starts at 0 and counts down only on a match, because && skips the decrement
        // otherwise. Index 1 is thus the second element of that name.
        if (isElement(node, name) && index-- == 0) {
            return at(node.internal_object());
        }
    }
    return {};
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> found;
    for (const pugi::xml_node node : nodeOf(element_)) {
        if (isElement(node, name)) {
            found.push_back(at(node.internal_object()));
        }
    }
    return found;
}

std::vector<XmlNode> XmlNode::select(std::string_view path) const {
    const std::string query(path);
    std::vector<XmlNode> found;
    try {
        pugi::xpath_node_set matches = nodeOf(element_).select_nodes(query.c_str());
        // Puts the matches in document order, which an XPath result does not promise by itself;
        // selectFirst depends on it.
        matches.sort();
        for (const pugi::xpath_node& match : matches) {
            // Attributes and text that the path matches are left out.
            if (isElement(match.node())) {
                found.push_back(at(match.node().internal_object()));
            }
        }
    } catch (const pugi::xpath_exception& error) {
        // A malformed path, or one that does not give nodes, such as "count(a)", is reported and
        // yields an empty list.
        context().reportFault("XML path " + query + ": " + error.what());
    }
    return found;
}

XmlNode XmlNode::selectFirst(std::string_view path) const {
    const std::vector<XmlNode> found = select(path);
    return found.empty() ? XmlNode() : found.front();
}

} // namespace tv
