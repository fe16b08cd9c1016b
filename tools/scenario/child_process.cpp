#include "scenario/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "base/program.h"

namespace brimbo {

ChildProcess::ChildProcess(const std::function<int()>& work) {
    std::fflush(nullptr);
    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int exitCode = RunProgram("child process", work);
    std::fflush(nullptr);
    // The statics, and whatever is on the stack above, are the parent's to clean up.
    _exit(exitCode);
}

int ChildProcess::Wait() {
    while (!_exitCode) Reap(0);
    return *_exitCode;
}

bool ChildProcess::IsRunning() {
    if (!_exitCode) Reap(WNOHANG);
    return !_exitCode;
}

void ChildProcess::Signal(int number) {
    if (IsRunning()) kill(_id, number);
}

void ChildProcess::Kill() {
    if (IsRunning()) kill(_id, SIGKILL);
    Wait();
}

void ChildProcess::Reap(int flags) {
    int status = 0;
    if (waitpid(_id, &status, flags) != _id) return;
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace brimbo
