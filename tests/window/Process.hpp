#pragma once

#include "runtime/core/TemporaryFolder.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace tv::test {

// Asks again and again in real time. False after a wait that no busy machine explains.
bool eventually(const std::function<bool()>& condition);

// A running program. It outlives neither this object nor this process.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    void signal(int number) const;
    bool isRunning();
    // Waits for the end. A signal gives its negative number; nothing means that it never ends.
    std::optional<int> exitStatus();
    // All that it has written so far, to stdout and stderr.
    std::string output() const;

private:
    TemporaryFolder folder_;
    int id_;
    std::optional<int> status_;
};

// Runs a program to its end, and throws std::runtime_error unless all goes well.
void run(std::vector<std::string> command);

} // namespace tv::test
