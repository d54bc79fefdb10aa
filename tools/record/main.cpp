// Makes the text record that is built into a chapter's module.
#include "tools/record/BuiltInRecord.hpp"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string instead of failing. main relies on this
// when it compares its result with an output that does not exist yet.
std::string contentsOf(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

tv::XmlNode load(const std::string& path) {
    tv::XmlNode root = tv::XmlNode::parse(contentsOf(path));
    if (!root) {
        throw std::runtime_error(path + ": " + root.error());
    }
    return root;
}

// The fallback stands in for an absent attribute only; one that is present but empty is returned
// as it is.
std::string attributeOr(const tv::XmlNode& node, const char* name, const std::string& fallback) {
    return node.hasAttribute(name) ? node.attribute(name) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    std::string chapter;
    std::string folder;
    std::string out;
    std::string wordingFile;
    CLI::App app("Makes the text record that is built into a chapter's module.");
    app.add_option("chapter", chapter, "The key of its record")->required();
    app.add_option("localization", folder, "The folder of the lang_*.xml files")->required();
    app.add_option("out", out, "The file to write")->required();
    app.add_option("wording", wordingFile, "The chapter's wording of its record");
    CLI11_PARSE(app, argc, argv);

    try {
        const tv::XmlNode wording = wordingFile.empty() ? tv::XmlNode() : load(wordingFile);
        // Without a wording file this is lang_en.xml and the chapter's own key. Wording with
        // language="de" and of="x" takes record x of lang_de.xml instead.
        const std::string file =
            folder + "/lang_" + attributeOr(wording, "language", "en") + ".xml";
        const std::string name = attributeOr(wording, "of", chapter);
        const tv::XmlNode record = tv::findRecord(load(file), name);
        if (!record) {
            throw std::runtime_error(file + " has no record with the key " + name);
        }
        // An unchanged file keeps its time, so that another chapter's texts rebuild nothing here.
        const std::string xml = tv::builtInRecord(record, wording);
        // The old contents must be read before the ofstream is made, since opening it empties the
        // file. The flush comes inside the condition so that a write error held back by buffering
        // still shows in the stream's state.
        if (contentsOf(out) != xml && !(std::ofstream(out) << xml << std::flush)) {
            throw std::runtime_error("cannot write " + out);
        }
    } catch (const std::exception& error) {
        // Every failure above ends as one line naming the chapter and exit status 1, which a
        // calling build step can notice.
        std::cerr << "default record of " << chapter << ": " << error.what() << '\n';
        return 1;
    }
}
