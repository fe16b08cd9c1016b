#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

namespace brimbo {

/// A copy of this process that runs `work` and exits with what it returns. The managers are process-wide, so a second
/// player or a fresh start needs one. Make it before this process starts a thread, a window or a Sandbox.
/// It is killed when this object or this process goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& work);
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;

    /// The exit code; 128 plus the signal for one that was killed or crashed.
    int Wait();
    bool IsRunning();
    /// At once, as a power cut would.
    void Kill();
    /// Sends SIGTERM or the like, and does not wait.
    void Signal(int number);
    pid_t Id() const { return _id; }

private:
    void Reap(int flags);

    pid_t _id;
    std::optional<int> _exitCode;
};

}  // namespace brimbo
