#pragma once

#include "foundation/manager.h"
#include "services/kuv/https_transport.h"

namespace brimbo::Kuv {

/// Calls functions of the maker's backend: JSON in, JSON out, encrypted both ways.
class QvHttpsObject : public Manager<QvHttpsObject, HttpsTransport> {
public:
    static constexpr int _ivSize = 32;
    static constexpr const char* NUVEL_FUNCNAME_KEY = "qvFuncName";

    /// Until setNuvelService it talks to the test service of the settings' server.
    static QvHttpsObject& Instance();

    void setNuvelService(std::string qvReqUrl, std::string serviceName, std::string nuvelKey);
    /// Whether each request begins with a "platform" object that describes this build.
    void setCheckApply(bool apply) { _checkApply = apply; }

    /// Returns the id that the answer will carry. The answer's text may end in up to 31 NULs.
    int post(const std::string& qvFuncName, std::string reqPlainData, ResponseDelegate responseDelegate);

    /// Decrypts a blob; empty when it cannot.
    std::string getResponseData(std::string_view text) const;

private:
    /// The "platform" object of a request.
    struct ReqPlatformInfo {
        int index;
        std::string hashKey;
        std::string version;

        /// The request, with this as its first member.
        std::string InsertInto(std::string request) const;
    };

    void init();
    Codec Cipher() const;

    std::string _serviceName;
    std::string _nuvelKey;
    std::string _version;
    int _platform = 0;
    bool _checkApply = false;
    std::string _checkKey;
};

}  // namespace brimbo::Kuv
