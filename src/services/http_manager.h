#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "base/ordered_map.h"
#include "foundation/manager.h"

namespace brimbo {

class WebRequest;

/// A queue of plain web requests, run one at a time and in order.
class HttpManager : public Manager<HttpManager> {
public:
    struct HttpParam;
    using HttpRequestDelegate = std::function<void(int id, const HttpParam& result)>;
    using FormData = OrderedMap<std::string, std::string>;

    struct HttpParam {
        int _id = 0;
        std::shared_ptr<const WebRequest> _www;  ///< While it runs, and during the callback.
        std::string _url;
        std::optional<std::string> _form;  ///< Encoded.
        bool _error = false;               ///< A time-out, no connection, or an HTTP error status.
        std::string _result;
        HttpRequestDelegate _callback;
    };

    static constexpr float TIME_LIMIT = 10;  ///< Seconds of game time for each request.

    static void Initialize();
    /// A form post, or a GET when there is no data.
    static void Post(int id, const std::string& url, const std::optional<FormData>& data, HttpRequestDelegate callback);

protected:
    void OnCreate() override;

private:
    Task NextRequest();
    Task WaitForRequest(HttpParam param);

    std::deque<HttpParam> _resultList;
};

}  // namespace brimbo
