#pragma once

#include <string>
#include <sys/resource.h>

namespace tv::test {

// While it lasts, no file of this process grows beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room);
    ~FullDisk();

private:
    rlimit before_{};
};

// While it lasts, nothing in or below the folder can be written, not by root either.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder);
    ~ReadOnlyFolder();

private:
    std::string folder_;
};

} // namespace tv::test
