/*
 * Runs a piece of work in a forked child and turns the way the child ended, by exit code or
 * signal, into a bool.
 */
#include "tools/drive/Apart.hpp"

#include "runtime/core/Context.hpp"

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace tv {

bool runApart(const std::function<void()>& work) {
    // Output still buffered here would be copied into the child and written again when it exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            work();
        } catch (const std::exception& error) {
            logWarning(error.what());
            status = 1;
        }
        std::exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return false;
    }
    if (WIFSIGNALED(status)) {
        logWarning(WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status)));
    }
    return status == 0;
}

} // namespace tv
