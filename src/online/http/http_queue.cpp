/*
 * Passes jobs from the main thread to one worker and back through two queues, each with its own
 * lock. Send starts the worker on first use; the worker takes a job, runs its exchange, files the
 * response and rests, and DeliverOne runs the callback on the caller's thread. _undelivered
 * belongs to the main thread, while the atomic _finished is shared.
 */
#include "online/http/http_queue.h"

#include <algorithm>

#include "base/log.h"

namespace brimbo {

void HttpQueue::Send(HttpRequest request, Callback callback) {
    Send([request = std::move(request)](const Sender& send) { return send(request); }, std::move(callback), {}, 0);
}

void HttpQueue::Send(Exchange exchange, Callback callback, std::chrono::milliseconds pause, int id) {
    if (_isThreadStop) return;
    if (!_client) {
        _client = std::make_unique<HttpClient>();
        _asyncThread = std::jthread([this](const std::stop_token& stop) { onAsyncWork(stop); });
    }
    ++_undelivered;
    const std::lock_guard lock(_requestLock);
    _requestInfo.push_back({std::move(exchange), std::move(callback), pause, id});
    _requestWaiting.notify_one();
}

bool HttpQueue::IsQueued(int id) const {
    const std::lock_guard lock(_requestLock);
    return std::ranges::find(_requestInfo, id, &Job::id) != _requestInfo.end();
}

bool HttpQueue::IsFinished(int id) const {
    const std::lock_guard lock(_responseLock);
    return std::ranges::find(_responseInfo, id, &Job::id) != _responseInfo.end();
}

bool HttpQueue::DeliverOne() {
    // Only this function lowers the count, so once it is above zero the queue cannot be empty
    // below.
    if (_finished == 0) return false;
    std::unique_lock lock(_responseLock);
    const Job job = std::move(_responseInfo.front());
    _responseInfo.pop_front();
    --_finished;
    // Unlocked before the callback, so that it may use the queue itself and does not hold up the
    // worker.
    lock.unlock();

    --_undelivered;
    Guarded("the callback of a request", [&] { job.callback(job.response); });
    return true;
}

void HttpQueue::Stop() {
    _isThreadStop = true;
    // Assigning an empty thread requests a stop and joins. Only then may the client and the queue
    // go without a lock.
    _asyncThread = {};
    _client.reset();
    _requestInfo.clear();
    // Finished responses survive a stop and can still be delivered.
    _undelivered = _finished;
}

void HttpQueue::onAsyncWork(const std::stop_token& stop) {
    // The pause of the last job taken stays in force, even while the queue is empty, until another
    // job brings its own.
    for (std::chrono::milliseconds pause{}; !stop.stop_requested(); Rest(pause, stop)) {
        if (std::optional<Job> job = TakeJob()) {
            pause = job->pause;
            Process(std::move(*job), stop);
        }
    }
}

std::optional<HttpQueue::Job> HttpQueue::TakeJob() {
    const std::lock_guard lock(_requestLock);
    if (_requestInfo.empty()) return std::nullopt;
    Job job = std::move(_requestInfo.front());
    _requestInfo.pop_front();
    return job;
}

void HttpQueue::Process(Job job, const std::stop_token& stop) {
    try {
        job.response = job.exchange([&](const HttpRequest& request) { return _client->Send(request, stop); });
    } catch (const std::exception& error) {
        job.response = {.failure = HTTP_FAILURE::UNCLASSIFIED, .failureMessage = error.what()};
    }
    if (stop.stop_requested()) return;
    const std::lock_guard lock(_responseLock);
    _responseInfo.push_back(std::move(job));
    // Counted after the push, so a reader that sees the count finds the job.
    ++_finished;
}

void HttpQueue::Rest(std::chrono::milliseconds pause, const std::stop_token& stop) {
    std::unique_lock lock(_requestLock);
    if (pause > pause.zero()) {
        // The predicate is never true, so new requests do not shorten the pause; only a stop does.
        _requestWaiting.wait_for(lock, stop, pause, [] { return false; });
    } else {
        _requestWaiting.wait(lock, stop, [this] { return !_requestInfo.empty(); });
    }
}

}  // namespace brimbo
