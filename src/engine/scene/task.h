// Multi-frame tasks:
//
//     Task Goal::Flash(int times) {  // arguments by value: the caller is long gone after the first wait
//         for (int i = 0; i < times; ++i) {
//             _lamp->SetActive(!_lamp->ActiveSelf());
//             co_await Wait::Seconds(0.2f);
//         }
//     }
//     _flash = StartTask(Flash(6));
//
// A task can `co_await` another, which then runs as part of it. Never write one as a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace brimbo {

struct RunningTask;

/// A coroutine that has not begun. Hand it to Component::StartTask, or await it.
class [[nodiscard]] Task {
public:
    struct promise_type {
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningTask* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Task();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct RunningTask;
    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a task can wait for.
class [[nodiscard]] Wait {
public:
    /// After the next frame's updates.
    static Wait NextFrame() { return Wait(0, false); }
    /// At least until the next frame.
    static Wait Seconds(float seconds) { return Wait(seconds, false); }
    /// After this frame's drawing; from there, after the next frame's.
    static Wait EndOfFrame() { return Wait(0, true); }

    bool await_ready() const { return false; }
    void await_suspend(Task::Coroutine waiting) const;
    void await_resume() const {}

private:
    Wait(float seconds, bool endOfFrame) : _seconds(seconds), _endOfFrame(endOfFrame) {}

    float _seconds;
    bool _endOfFrame;
};

/// Names a started task. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait. Does nothing when the task is over.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> _run;
};

}  // namespace brimbo
