#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "online/http/http_client.h"

namespace brimbo {

/// Sends requests from a worker thread, one at a time and in order, and holds the answers until the main thread asks
/// for them. Every member is for the main thread.
class HttpQueue {
public:
    /// Called once, however the request ended.
    using Callback = std::function<void(const HttpResponse&)>;

    using Sender = std::function<HttpResponse(const HttpRequest&)>;
    /// Runs on the worker, and sends one request. What it throws becomes a failed response.
    using Exchange = std::function<HttpResponse(const Sender& send)>;

    HttpQueue() = default;
    ~HttpQueue() { Stop(); }

    void Send(HttpRequest request, Callback callback);
    /// From this request on the worker looks for the next one only once every `pause`.
    void Send(Exchange exchange, Callback callback, std::chrono::milliseconds pause, int id);

    /// The request with this id has not been taken by the worker yet.
    bool IsQueued(int id) const;
    /// It has ended and waits to be delivered.
    bool IsFinished(int id) const;

    /// Calls back for the oldest finished request, outside every lock. False, at the cost of one atomic read, when none
    /// is waiting. An exception from it is logged.
    bool DeliverOne();

    /// Some request has not been delivered yet.
    bool Busy() const { return _undelivered > 0; }
    /// The worker has ended every request: what has not been delivered waits only for DeliverOne.
    bool AllEnded() const { return _finished == _undelivered; }

    /// Gives up the request under way and those behind it, at once and for good.
    void Stop();

private:
    struct Job {
        Exchange exchange;
        Callback callback;
        std::chrono::milliseconds pause;
        int id;
        HttpResponse response;
    };

    void onAsyncWork(const std::stop_token& stop);
    std::optional<Job> TakeJob();
    void Process(Job job, const std::stop_token& stop);
    /// With no pause, until there is a request.
    void Rest(std::chrono::milliseconds pause, const std::stop_token& stop);

    mutable std::mutex _requestLock;
    std::condition_variable_any _requestWaiting;
    std::deque<Job> _requestInfo;

    mutable std::mutex _responseLock;
    std::deque<Job> _responseInfo;
    std::atomic<int> _finished = 0;

    int _undelivered = 0;
    std::unique_ptr<HttpClient> _client;  // made with the worker, by the first request
    std::jthread _asyncThread;
    bool _isThreadStop = false;
};

}  // namespace brimbo
