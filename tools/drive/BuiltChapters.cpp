/*
 * Finds the chapters that can be driven, by matching the source tree's catalogue with the modules
 * in the build folder, and reaches their test files by chapter name.
 */
#include "tools/drive/BuiltChapters.hpp"

#include "runtime/storage/Files.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/xml/XmlNode.hpp"

#include <filesystem>

namespace tv {

namespace fs = std::filesystem;

std::string BuiltChapter::testFile(const std::string& file) const {
    return fs::path(TUVALYN_SOURCE_DIR) / "tests/chapters" / name / file;
}

void BuiltChapter::unlockIn(const std::string& dataFolder) const {
    // A store's file name without its extension is the name that LocalStore looks it up by. A
    // store already there is replaced.
    for (const fs::path& store : fs::directory_iterator(testFile("unlocked"))) {
        const fs::path target = LocalStore::pathOf(dataFolder, name, store.stem().string());
        fs::create_directories(target.parent_path());
        fs::copy_file(store, target, fs::copy_options::overwrite_existing);
    }
}

std::vector<BuiltChapter> builtChapters() {
    std::vector<BuiltChapter> chapters;
    const auto catalogue = readFile(TUVALYN_SOURCE_DIR "/data/catalogue.xml");
    for (const XmlNode& entry : XmlNode::parse(catalogue.value()).children("chapter")) {
        const fs::path file = entry.child("path").text();
        // The catalogue may list chapters that this build left out; those are skipped.
        if (fs::exists(fs::path(TUVALYN_BUILD_DIR) / "lib/tuvalyn/chapters" / file)) {
            chapters.push_back({file.stem(), std::stoi(entry.child("seq").text())});
        }
    }
    return chapters;
}

} // namespace tv
