#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace brimbo {
class HttpQueue;
struct HttpResponse;
}  // namespace brimbo

namespace brimbo::Kuv {

/// `resData` is absent when the request failed; HttpsTransport::getError then has the reason.
using ResponseDelegate = std::function<void(int id, const std::optional<std::string>& resData)>;

struct HttpRequestError {
    int reqStatusCode = 0;
    std::string msg;

    bool operator==(const HttpRequestError&) const = default;
};

/// One call, from its post to its answer.
struct RequestInfo {
    int id = -1;
    std::string reqData;
    std::optional<std::string> resData;
    ResponseDelegate resDelegate;
    std::map<std::string, std::string> reqAddInfo;

    /// Throws std::invalid_argument for a key that is there.
    void addRequestAddInfo(const std::string& key, std::string info);
    std::optional<std::string> getRequestAddInfo(const std::string& key) const;
    void removeRequestAddInfo(const std::string& key) { reqAddInfo.erase(key); }
    void Dispose();
};

/// What the two clients of the maker's backend share. A worker posts their requests in order, at most one a second,
/// and a task hands back the answers, at most one a second. Every member is for the main thread.
class HttpsTransport : public Component {
public:
    static constexpr int REFUSED = -1;

    HttpsTransport();
    ~HttpsTransport() override;

    /// The pacing, in seconds.
    float requestTermTime() const { return _requestTermTime; }
    void requestTermTime(float seconds) { _requestTermTime = seconds; }
    /// In milliseconds. Unless it is above 0, DEFAULT_HTTP_TIMEOUT holds.
    int TIME_OUT() const { return _timeout; }
    void TIME_OUT(int milliseconds) { _timeout = milliseconds; }

    /// Hands out the next id: 1 first, and 0 after the largest int.
    int requestId();
    /// Takes the record away. Only the last hundred or so are kept.
    std::optional<HttpRequestError> getError(int requestId);
    bool hasResponseInfoWithId(int id) const;
    /// Some request has not been answered yet.
    bool Busy() const;
    /// Every request has had its answer, delivered or not.
    bool AllEnded() const;

    /// Ends the worker at once. Requests that have not finished are never answered.
    void stopAsyncThread();
    virtual void Dispose() { stopAsyncThread(); }

protected:
    /// Both run on the worker, so they hold copies of the settings that they need. As they stand they change nothing.
    struct Codec {
        std::function<std::string(const RequestInfo&)> requestBody = &RequestInfo::reqData;
        std::function<std::string(const std::string& body)> responseText = [](const std::string& body) { return body; };
    };

    void init();
    /// Returns the request's id, or REFUSED while an earlier request with that id still waits.
    int addRequest(RequestInfo request, Codec codec);

    std::string _reqUrl;
    int _requestId = 0;

private:
    Task onMainThreadWork();
    void Deliver(const RequestInfo& request, const HttpResponse& response);

    float _requestTermTime = 1;
    int _timeout = -1;
    std::map<int, HttpRequestError> _error;
    std::unique_ptr<HttpQueue> _queue;
};

}  // namespace brimbo::Kuv
