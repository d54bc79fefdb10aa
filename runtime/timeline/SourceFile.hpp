#pragma once

// For the runtime's own sources only.
#include "runtime/core/Color.hpp"
#include "runtime/timeline/Substitution.hpp"

#include <pugixml.hpp>

namespace tv {

// A parsed clip file or drawing that can say on which line an element stands.
class SourceFile {
public:
    // Throws if it is malformed.
    SourceFile(std::string name, std::string_view bytes);

    const std::string& name() const { return name_; }
    pugi::xml_node root() const { return document_.document_element(); }
    // "file:line".
    std::string where(pugi::xml_node node) const { return whereAt(node.offset_debug()); }

private:
    std::string whereAt(std::ptrdiff_t offset) const;

    std::string name_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

// An element of a clip file, read with its variables filled in.
class Element {
public:
    Element() = default;
    Element(const SourceFile& file, pugi::xml_node node) : file_(&file), node_(node) {}

    explicit operator bool() const { return !node_.empty(); }
    std::string_view tag() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }
    std::string where() const { return file_->where(node_); }
    std::vector<Element> children() const;

    bool has(const char* name) const { return !node_.attribute(name).empty(); }
    std::string text(const char* name, const Variables& variables, const char* unset = "") const;
    double number(const char* name, const Variables& variables, double unset) const;
    // As many numbers as asked for, with blanks or commas between them.
    std::vector<double> numbers(const char* name, const Variables& variables,
                                std::size_t count) const;
    bool flag(const char* name, const Variables& variables, bool unset) const;
    Color color(const char* name, const Variables& variables, Color unset = {}) const;
    // Whether its `if` lets it stay.
    bool isWanted(const Variables& variables) const;

    std::string filledIn(std::string_view text, const Variables& variables) const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    const SourceFile* file_ = nullptr;
    pugi::xml_node node_;
};

// Whether a blank-separated list holds the word.
bool isAmong(std::string_view word, std::string_view list);

} // namespace tv
