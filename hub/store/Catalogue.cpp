/*
 * Reads the chapter catalogue from XML into records with a fixed set of typed fields, and decides
 * which file names are plain. Numbers and texts are converted here, so the store can compare
 * values by type.
 */
#include "hub/store/Catalogue.hpp"

#include "hub/HubFiles.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/xml/XmlNode.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tv::hub {
namespace {

int wholeNumberOf(const std::string& text) {
    std::istringstream stream(text);
    double number = 0;
    std::string rest;
    // The second read must find nothing: "12" gives 12, while "12 x", "x" and an empty text give
    // 0.
    return stream >> number && !(stream >> rest) ? Value(number).asInt() : 0;
}

Value rowOf(const XmlNode& chapter) {
    Value row = Value::record();
    for (const char* key :
         {"id", "adpos", "yoyopos", "valPos", "ratetounlock", "newtag", "seq", "downloadable"}) {
        row.set(key, wholeNumberOf(chapter.child(key).text()));
    }
    for (const char* key : {"name", "path", "thumb", "oflurry"}) {
        row.set(key, chapter.child(key).text());
    }
    // Rows of built-in chapters have no "url" key at all, so the rows' keys differ.
    if (row["downloadable"].asInt() == 1) {
        row.set("url", chapter.child("url").text());
    }
    return row;
}

} // namespace

Catalogue parseCatalogue(std::string_view xml) {
    Catalogue catalogue;
    for (const XmlNode& chapter : XmlNode::parse(xml).children("chapter")) {
        catalogue.push_back(rowOf(chapter));
    }
    return catalogue;
}

Catalogue loadCatalogue(const std::string& filesFolder) {
    const std::string name = "data/catalogue.xml";
    const Catalogue catalogue = parseCatalogue(readFile(filesFolder + "/" + name).value_or(""));
    return catalogue.empty() ? parseCatalogue(builtInFile(name)) : catalogue;
}

bool isPlainFileName(std::string_view name) {
    // No slash is allowed, so a name cannot lead into another folder. The unsigned char matters:
    // isalnum() is undefined for negative values.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    });
}

} // namespace tv::hub
