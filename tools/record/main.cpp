// Makes the text record that is built into a chapter's module.
#include "tools/record/BuiltInRecord.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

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

std::string attributeOr(const tv::XmlNode& node, const char* name, const std::string& fallback) {
    return node.hasAttribute(name) ? node.attribute(name) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: tuvalyn-record CHAPTER LOCALIZATION_FOLDER OUT [WORDING]\n";
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const tv::XmlNode wording = args.size() > 3 ? load(args[3]) : tv::XmlNode();
        const std::string file =
            args[1] + "/lang_" + attributeOr(wording, "language", "en") + ".xml";
        const std::string name = attributeOr(wording, "of", args[0]);
        const tv::XmlNode record = tv::findRecord(load(file), name);
        if (!record) {
            throw std::runtime_error(file + " has no record with the key " + name);
        }
        // An unchanged file keeps its time, so that another chapter's texts rebuild nothing here.
        const std::string xml = tv::builtInRecord(record, wording);
        if (contentsOf(args[2]) != xml && !(std::ofstream(args[2]) << xml << std::flush)) {
            throw std::runtime_error("cannot write " + args[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "default record of " << args[0] << ": " << error.what() << '\n';
        return 1;
    }
}
