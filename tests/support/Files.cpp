/*
 * Reads and writes whole files as raw bytes, and puts relative paths below the source and build
 * folders that are fixed at compile time.
 */
#include "tests/support/Files.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tv::test {

std::string contentsOf(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void putFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string sourcePath(const std::string& relative) {
    // An empty relative path gives the source folder itself, with a slash at its end.
    return TUVALYN_SOURCE_DIR "/" + relative;
}

std::string buildPath(const std::string& relative) {
    return TUVALYN_BUILD_DIR "/" + relative;
}

} // namespace tv::test
