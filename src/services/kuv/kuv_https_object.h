#pragma once

#include "foundation/manager.h"
#include "services/kuv/https_transport.h"

namespace brimbo::Kuv {

/// The plain twin of QvHttpsObject: it posts a body as it is given, and answers with the body as it came.
class KuvHttpsObject : public Manager<KuvHttpsObject, HttpsTransport> {
public:
    static KuvHttpsObject& Instance();

    const std::string& requestUrl() const { return _reqUrl; }
    void requestUrl(std::string url) { _reqUrl = std::move(url); }

    /// Returns the id that the answer will carry.
    int post(std::string reqData, ResponseDelegate responseDelegate);

    void Dispose() override;
};

}  // namespace brimbo::Kuv
