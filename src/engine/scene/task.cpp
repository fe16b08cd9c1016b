/*
 * Drives coroutines over many frames, with one RunningTask for each started chain of awaits.
 * Scheduler::Start runs a task at once up to its first Wait, which writes into the chain's
 * RunningTask what to resume and when; ResumeDue and ResumeEndOfFrame pick it up from there.
 * Entries that are over stay in the list until the end of a pass, since indexes into it must hold
 * while tasks run.
 */
#include "engine/scene/task.h"

#include <optional>
#include <ranges>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace brimbo {

struct RunningTask {
    // The promise keeps a pointer to this object, so it must not move: the list holds shared_ptrs
    // for that. The task must stay declared before next, which is initialised from it.
    RunningTask(const Component& component, Task started)
        : owner(&component), task(std::move(started)), next(task->_coroutine) {
        task->_coroutine.promise().run = this;
    }

    void Resume() {
        executing = true;
        next.resume();
        executing = false;
        if (task->_coroutine.done()) {
            // A started task has no awaiter, so its stored exception is rethrown here, inside the
            // owner's Guard.
            owner->Guard([this] { task->await_resume(); });
            over = true;
        }
        if (over) task.reset();
    }

    void Stop() {
        over = true;
        // A task that stops itself is still running; destroying its frame has to wait for Resume.
        if (!executing) task.reset();
    }

    const Component* owner;
    std::optional<Task> task;
    std::coroutine_handle<> next;  // the innermost awaited task
    double wakeTime = 0;
    int64_t waitedInFrame = 0;
    bool wakesAtEndOfFrame = false;
    bool executing = false;
    bool over = false;
};

namespace {

/// Sixty steps of 1/60 s must count as a second, whichever way they round.
constexpr double TIME_SLACK = 1e-5;

std::vector<std::shared_ptr<RunningTask>> tasks;

template <class Predicate>
void ResumeThose(Predicate isDue) {
    // By index: a task may start others, which wait for the next pass.
    for (const size_t i : std::views::iota(size_t{0}, tasks.size())) {
        RunningTask& run = *tasks[i];
        if (!run.over && isDue(run)) run.Resume();
    }
    std::erase_if(tasks, [](const auto& run) { return run->over; });
}

}  // namespace

Task::~Task() {
    if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) {
    _coroutine.promise().run = caller.promise().run;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Task::await_resume() const {
    if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
}

std::coroutine_handle<> Task::promise_type::Finish::await_suspend(Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // When the task was stopped meanwhile, its caller is not continued: control returns to Resume,
    // which destroys the whole chain.
    if (promise.caller && !promise.run->over) return promise.caller;
    return std::noop_coroutine();
}

void Wait::await_suspend(Task::Coroutine waiting) const {
    RunningTask& run = *waiting.promise().run;
    run.next = waiting;
    run.wakeTime = Time::Now() + _seconds - TIME_SLACK;
    run.waitedInFrame = Time::Frame();
    run.wakesAtEndOfFrame = _endOfFrame;
}

bool TaskHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->over;
}

void TaskHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

TaskHandle Scheduler::Start(const Component& owner, Task task) {
    // A copy of the pointer, not a reference: the task may start others and make the list
    // reallocate.
    const auto run = tasks.emplace_back(std::make_shared<RunningTask>(owner, std::move(task)));
    run->Resume();
    return TaskHandle(run);
}

void Scheduler::StopAll(const Component& owner) {
    // By index: a stopped task's locals may start others as they unwind.
    for (const size_t i : std::views::iota(size_t{0}, tasks.size())) {
        if (tasks[i]->owner == &owner && !tasks[i]->over) tasks[i]->Stop();
    }
}

void Scheduler::ResumeDue() {
    ResumeThose([](const RunningTask& run) {
        // NextFrame sets a wakeTime that is already past, so the frame test alone keeps it from
        // resuming in the same frame.
        return !run.wakesAtEndOfFrame && run.waitedInFrame < Time::Frame() && run.wakeTime <= Time::Now();
    });
}

void Scheduler::ResumeEndOfFrame() {
    ResumeThose([](const RunningTask& run) { return run.wakesAtEndOfFrame; });
}

}  // namespace brimbo
