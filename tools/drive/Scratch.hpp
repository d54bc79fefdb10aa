#pragma once

#include <string>

namespace tv {

// A data folder for one run, in the temporary directory. It goes when this goes; one that a run
// left because it was killed goes when the next run starts.
class Scratch {
public:
    static constexpr std::string_view prefix = "tuvalyn-drive-";

    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
};

} // namespace tv
