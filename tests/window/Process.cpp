/*
 * Runs other programs as child processes, gathers what they print in a file, and waits for things
 * in real time. The constructor forks and the child becomes the program; isRunning() collects its
 * end with waitpid() and keeps it in status_, on which signal(), exitStatus() and the destructor
 * rely. run() puts these together for programs that must succeed.
 */
#include "Process.hpp"

#include "tests/support/Files.hpp"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace tv::test {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);
    const std::string outputFile = folder_.path() + "/output";
    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A shell makes its background jobs ignore these, and that is inherited.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        // Both streams share one opened file and so one offset, and neither overwrites the other.
        const int file = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(words[0], words.data());
        // Reached only if execvp() fails; exitStatus() then gives 127.
        _exit(127);
    }
}

Process::~Process() {
    signal(SIGTERM);
    // A program that has not ended 90 seconds after SIGTERM gets SIGKILL, which it cannot ignore.
    if (!exitStatus()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void Process::signal(int number) const {
    // Once the end is collected, the system may give the id to another process.
    if (!status_) {
        kill(id_, number);
    }
}

bool Process::isRunning() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // exit(3) gives 3, and death by SIGKILL gives -9.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !status_;
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return !isRunning(); });
    return status_;
}

std::string Process::output() const {
    return contentsOf(folder_.path() + "/output");
}

void run(std::vector<std::string> command) {
    Process process(command);
    if (process.exitStatus() != 0) {
        throw std::runtime_error(command[0] + " has failed: " + process.output());
    }
}

} // namespace tv::test
