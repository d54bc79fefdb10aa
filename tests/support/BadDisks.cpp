/*
 * Makes writing to disk fail for as long as an object lives, either by a limit on file size or by
 * taking away write permission. The constructors cause the trouble and the destructors undo it.
 */
#include "tests/support/BadDisks.hpp"

#include <csignal>
#include <filesystem>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tv::test {
namespace {

namespace fs = std::filesystem;

void setWritable(const std::string& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::path& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
    // Root's right to ignore all that.
    constexpr unsigned overriding = 1U << CAP_DAC_OVERRIDE;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct rights[2]{};
    syscall(SYS_capget, &header, rights);
    // The right leaves the effective set but stays in the permitted one, from which the next line
    // can raise it again. A user without it gains nothing.
    rights[0].effective &= ~overriding;
    rights[0].effective |= writable ? rights[0].permitted & overriding : 0;
    syscall(SYS_capset, &header, rights);
}

} // namespace

FullDisk::FullDisk(rlim_t room) {
    // Going over the limit raises SIGXFSZ, which would end the process; when it is ignored, the
    // write fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    setWritable(folder_, false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setWritable(folder_, true);
}

} // namespace tv::test
