/*
 * Ties a folder on disk to an object's lifetime.
 */
#include "runtime/core/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>

namespace tv {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "tuvalyn-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in path_.
    if (mkdtemp(path_.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tv
