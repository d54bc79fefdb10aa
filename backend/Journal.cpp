#include "backend/Journal.hpp"

#include <filesystem>
#include <fstream>

namespace tv::backend {

bool Journal::append(std::string_view lines) {
    namespace fs = std::filesystem;
    const std::lock_guard lock(mutex_);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_, error);
    if (error) {
        fs::create_directories(fs::path(path_).parent_path(), error);
    } else if (size + lines.size() > maxBytes_) {
        fs::rename(path_, path_ + ".old", error);
    }
    if (error || lines.size() > maxBytes_) {
        return false;
    }
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    return static_cast<bool>((file << lines).flush());
}

} // namespace tv::backend
