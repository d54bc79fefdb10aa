#pragma once

#include <mutex>
#include <string>

namespace tv::backend {

// A file of lines that never outgrows its size. When it is full it becomes "<path>.old", in place
// of the one before. Any thread may append.
class Journal {
public:
    Journal(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

    // False if they have not been written.
    bool append(std::string_view lines);

private:
    std::string path_;
    std::size_t maxBytes_;
    std::mutex mutex_;
};

} // namespace tv::backend
