#pragma once

#include <gtest/gtest.h>

namespace tv::test {

struct BuiltModule {
    std::string name;
    std::string path;
    bool isDownloadable;
};

// Every chapter module in the build folder.
std::vector<BuiltModule> builtModules();

inline void PrintTo(const BuiltModule& module, std::ostream* out) {
    *out << module.name;
}

} // namespace tv::test
