// The process's log, on standard error. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace brimbo {

namespace Log {

/// FAULT is an exception that escaped a hook, task or callback: always a bug, and it fails a test.
enum class Level { DEBUG, INFO, WARNING, ERROR, FAULT };

void Write(Level level, std::string_view message);
/// Lines below this level are not printed. It starts at INFO, or DEBUG when $BRIMBO_DEBUG is set.
void Threshold(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::DEBUG, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line, printed or not, for as long as it lives. It is called under the log's lock and must not log.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> _hear;
};

void Fault(std::string_view where, const std::exception& error);

}  // namespace Log

/// Runs `work` and logs what it throws, so that one broken callback does not take the frame down with it.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Fault(where, error);
    }
}

}  // namespace brimbo
