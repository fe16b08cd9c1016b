#include "online/http/http_queue.h"

#include <algorithm>

#include "base/log.h"

namespace brimbo {

void HttpQueue::Send(HttpRequest request, Callback callback, std::chrono::milliseconds pause, int id) {
    if (_stopped) return;
    if (!_client) {
        _client = std::make_unique<HttpClient>();
        _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    ++_undelivered;
    const std::lock_guard lock(_requestLock);
    _requests.push_back({std::move(request), std::move(callback), pause, id});
    _requestWaiting.notify_one();
}

bool HttpQueue::IsQueued(int id) const {
    const std::lock_guard lock(_requestLock);
    return std::ranges::find(_requests, id, &Job::id) != _requests.end();
}

bool HttpQueue::IsFinished(int id) const {
    const std::lock_guard lock(_responseLock);
    return std::ranges::find(_responses, id, &Job::id) != _responses.end();
}

bool HttpQueue::DeliverOne() {
    if (_finished == 0) return false;
    std::unique_lock lock(_responseLock);
    const Job job = std::move(_responses.front());
    _responses.pop_front();
    --_finished;
    lock.unlock();

    --_undelivered;
    Guarded("the callback of a request", [&] { job.callback(job.response); });
    return true;
}

void HttpQueue::Stop() {
    _stopped = true;
    _worker = {};
    _client.reset();
    _requests.clear();
    _undelivered = _finished;
}

void HttpQueue::Work(const std::stop_token& stop) {
    while (std::optional<Job> job = TakeJob(stop)) {
        job->response = _client->Send(job->request, stop);
        if (stop.stop_requested()) return;
        const std::chrono::milliseconds pause = job->pause;
        {
            const std::lock_guard lock(_responseLock);
            _responses.push_back(std::move(*job));
            ++_finished;
        }
        Rest(pause, stop);
    }
}

std::optional<HttpQueue::Job> HttpQueue::TakeJob(const std::stop_token& stop) {
    std::unique_lock lock(_requestLock);
    _requestWaiting.wait(lock, stop, [this] { return !_requests.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(_requests.front());
    _requests.pop_front();
    return job;
}

void HttpQueue::Rest(std::chrono::milliseconds pause, const std::stop_token& stop) {
    std::unique_lock lock(_requestLock);
    _requestWaiting.wait_for(lock, stop, pause, [] { return false; });
}

}  // namespace brimbo
