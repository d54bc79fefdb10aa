/*
 * Collects the .so files of the built-in and the downloadable folder into one list, sorted by name
 * because a directory is read in no particular order.
 */
#include "BuiltModules.hpp"

#include "tests/support/Files.hpp"

#include <algorithm>
#include <filesystem>

namespace tv::test {

std::vector<BuiltModule> builtModules() {
    std::vector<BuiltModule> modules;
    for (const bool isDownloadable : {false, true}) {
        std::error_code noFolder;
        const std::string folder =
            buildPath(isDownloadable ? "downloadable" : "lib/tuvalyn/chapters");
        // With the error code, a folder that does not exist counts as empty instead of throwing.
        for (const auto& file : std::filesystem::directory_iterator(folder, noFolder)) {
            if (file.path().extension() == ".so") {
                modules.push_back({file.path().stem(), file.path(), isDownloadable});
            }
        }
    }
    std::ranges::sort(modules, {}, &BuiltModule::name);
    return modules;
}

} // namespace tv::test
