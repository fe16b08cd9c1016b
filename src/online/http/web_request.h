#pragma once

#include <atomic>
#include <thread>

#include "online/http/http_client.h"

namespace brimbo {

/// One request running in the background, for a task to poll each frame. Destroying it gives the request up.
///
///     WebRequest page({.url = url, .publicPage = true});
///     while (!page.IsDone()) co_await Wait::NextFrame();
class WebRequest {
public:
    explicit WebRequest(HttpRequest request)
        : _worker([this, request = std::move(request)](const std::stop_token& stop) {
              _response = _client.Send(request, stop);
              _done = true;
          }) {}

    bool IsDone() const { return _done; }

    /// Only once it is done.
    const HttpResponse& Response() const { return _response; }

private:
    HttpClient _client;
    HttpResponse _response;
    std::atomic<bool> _done = false;
    std::jthread _worker;
};

}  // namespace brimbo
