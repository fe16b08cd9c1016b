/*
 * Post puts a request at the end of a queue, and a single endless task, started in OnCreate, takes
 * them from the front. Each one is sent, waited for frame by frame and answered through its
 * callback before the next begins.
 */
#include "services/http_manager.h"

#include "base/log.h"
#include "engine/scene/game_timer.h"
#include "online/http/web_request.h"

namespace brimbo {

void HttpManager::Initialize() {
    AdoptOrCreate("HttpManager");
}

void HttpManager::Post(int id, const std::string& url, const std::optional<FormData>& data,
                       HttpRequestDelegate callback) {
    Initialize();
    HttpParam param{._id = id, ._url = url, ._callback = std::move(callback)};
    if (data) param._form = EncodeForm({data->begin(), data->end()});
    Log::Debug("Server connect : {}{}", url, param._form ? "/" + *param._form : "");
    _instance->_resultList.push_back(std::move(param));
}

void HttpManager::OnCreate() {
    Object().KeepAcrossScenes();
    StartTask(NextRequest());
}

Task HttpManager::NextRequest() {
    for (;;) {
        if (!_resultList.empty()) {
            // The request leaves the queue after its callback has run, so one posted from inside
            // the callback lines up behind it.
            co_await WaitForRequest(_resultList.front());
            _resultList.pop_front();
        }
        co_await Wait::NextFrame();
    }
}

Task HttpManager::WaitForRequest(HttpParam param) {
    param._www = std::make_shared<WebRequest>(HttpRequest{.url = param._url, .body = param._form, .publicPage = true});
    const WebRequest& www = *param._www;
    // Ends on whichever comes first, the response or the time limit.
    for (const GameTimer timer; !www.IsDone() && timer.Seconds() <= TIME_LIMIT;) co_await Wait::NextFrame();

    if (www.IsDone()) {
        // An HTTP error still passes on its body, while a time-out leaves `_result` empty.
        param._error = !www.Response().Succeeded();
        param._result = www.Response().body;
    } else {
        param._error = true;
        Log::Warning("Time out!!");
    }
    Log::Debug("Server result : {}", param._result);
    if (param._callback) {
        Guard([&] { param._callback(param._id, param); });
    } else {
        Log::Debug("Can not found complete listener");
    }
}

}  // namespace brimbo
