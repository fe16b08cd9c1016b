#include "services/kuv/https_transport.h"

#include <limits>

#include "base/log.h"
#include "engine/scene/time.h"
#include "online/backend/server_link.h"
#include "online/http/http_queue.h"
#include "services/answer.h"

namespace brimbo::Kuv {
namespace {

using std::chrono::milliseconds;

constexpr int STATUS_OK = 200;
constexpr size_t MAX_ERRORS = 100;

// A failure without a status of its own is filed under 200.
std::optional<HttpRequestError> ErrorOf(const HttpResponse& response) {
    if (response.failure != HTTP_FAILURE::NONE) {
        if (response.requestSent) return {{STATUS_OK, "request error : response == null"}};
        return {{STATUS_OK, fmt::format("request fail code : {}, msg : {}", static_cast<int>(response.failure),
                                        response.failureMessage)}};
    }
    if (response.status != STATUS_OK) {
        const std::string name(HttpStatusName(response.status));
        return {{response.status, name.empty() ? fmt::format("request error code : {}", response.status) : name}};
    }
    if (response.body.empty()) return {{STATUS_OK, "request error : response length <= 0"}};
    return std::nullopt;
}

}  // namespace

void RequestInfo::addRequestAddInfo(const std::string& key, std::string info) {
    if (!reqAddInfo.emplace(key, std::move(info)).second) throw std::invalid_argument(key + " is set already");
}

std::optional<std::string> RequestInfo::getRequestAddInfo(const std::string& key) const {
    return reqAddInfo.contains(key) ? std::optional(reqAddInfo.at(key)) : std::nullopt;
}

void RequestInfo::Dispose() {
    reqData.clear();
    resData.reset();
    reqAddInfo.clear();
}

HttpsTransport::HttpsTransport() : _queue(std::make_unique<HttpQueue>()) {}

HttpsTransport::~HttpsTransport() = default;

void HttpsTransport::init() {
    _reqUrl = ServerLink::Access().makerUrl;
    StartTask(onMainThreadWork());
}

int HttpsTransport::requestId() {
    return _requestId = _requestId == std::numeric_limits<int>::max() ? 0 : _requestId + 1;
}

int HttpsTransport::addRequest(RequestInfo request, Codec codec) {
    const int id = request.id = requestId();
    Log::Debug("addRequest() id : {}", id);
    if (_queue->IsQueued(id)) {
        Log::Warning("이전에 요청한 아직 처리중인 아이디입니다. (id : {})", id);
        return REFUSED;
    }
    HttpRequest post{.url = _reqUrl,
                     .timeout = _timeout > 0 ? milliseconds(_timeout) : DEFAULT_HTTP_TIMEOUT,
                     .trustedCertificate = ServerLink::Access().certificate};
    const auto pause = std::chrono::round<milliseconds>(std::chrono::duration<float>(_requestTermTime));
    const auto call = std::make_shared<RequestInfo>(std::move(request));
    auto exchange = [call, post = std::move(post), codec = std::move(codec)](const HttpQueue::Sender& send) mutable {
        post.body = codec.requestBody(*call);
        HttpResponse response = send(post);
        std::string text = ErrorOf(response) ? "" : codec.responseText(response.body);
        if (!text.empty()) call->resData = std::move(text);
        return response;
    };
    const auto deliver = [this, call](const HttpResponse& response) { Deliver(*call, response); };
    _queue->Send(std::move(exchange), deliver, pause, id);
    return id;
}

Task HttpsTransport::onMainThreadWork() {
    for (;;) {
        _queue->DeliverOne();
        // Frame by frame, so that a change of pace holds at once.
        const double since = Time::Now();
        do co_await Wait::NextFrame();
        while (Time::Now() - since < _requestTermTime);
    }
}

void HttpsTransport::Deliver(const RequestInfo& request, const HttpResponse& response) {
    if (!response.Succeeded()) Log::Warning("Exception : {}", response.ErrorText());
    if (const auto error = ErrorOf(response)) {
        if (_error.size() > MAX_ERRORS) _error.clear();
        _error[request.id] = *error;
    }
    Answer(request.resDelegate, request.id, request.resData);
}

std::optional<HttpRequestError> HttpsTransport::getError(int requestId) {
    const auto entry = _error.extract(requestId);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

bool HttpsTransport::hasResponseInfoWithId(int id) const {
    return _queue->IsFinished(id);
}

bool HttpsTransport::Busy() const {
    return _queue->Busy();
}

bool HttpsTransport::AllEnded() const {
    return _queue->AllEnded();
}

void HttpsTransport::stopAsyncThread() {
    _queue->Stop();
}

}  // namespace brimbo::Kuv
