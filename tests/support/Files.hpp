#pragma once

#include <string>
#include <string_view>

namespace tv::test {

// The whole file, or nothing if it cannot be read.
std::string contentsOf(const std::string& path);
// Makes the folders on the way too.
void putFile(const std::string& path, std::string_view bytes);

// Paths below the source tree and the build folder.
std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);

} // namespace tv::test
