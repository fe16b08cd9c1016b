/*
 * Sends named function calls to the maker's backend as encrypted JSON and hands the decrypted
 * answers back. A single instance is set up on first use from the settings' server, and
 * setNuvelService can then point it at another address, service and key. A call to post wraps the
 * data and the function name in a request, and Cipher supplies the pair of functions by which the
 * transport seals that request and opens its answer.
 */
#include "services/kuv/qv_https_object.h"

#include <nlohmann/json.hpp>

#include "engine/os/device.h"
#include "online/backend/server_link.h"
#include "protocol/backend/maker_form.h"
#include "services/kuv/kuv_crypt.h"
#include "services/kuv/kuv_plugin.h"
#include "services/kuv/kuv_util.h"

namespace brimbo::Kuv {
namespace {

// The numbers by which the maker's backend knows the platforms.
int PlatformNumber(Platform platform) {
    switch (platform) {
        case Platform::ANDROID: return 11;
        case Platform::IOS: return 8;
        // Any other platform, the editor among them, is reported as 0.
        default: return 0;
    }
}

}  // namespace

QvHttpsObject& QvHttpsObject::Instance() {
    // The set-up runs only when AdoptOrCreate returns true, so values given to setNuvelService are
    // not overwritten by later calls.
    if (AdoptOrCreate("QvHttpsObject")) _instance->init();
    return *_instance;
}

void QvHttpsObject::init() {
    _serviceName = MAKER_TEST_SERVICE_NAME;
    _nuvelKey = ServerLink::Access().passPhrase;
    _platform = PlatformNumber(Device::GetPlatform());
    _version = Device::APP_VERSION;
    const std::string hashKey = KuvPlugin::instance().getKuvValue();
    // Takes the first line: "ab\ncd" gives "ab". Without a line break, find returns npos and
    // substr keeps the whole text.
    _checkKey = hashKey.substr(0, hashKey.find('\n'));
    HttpsTransport::init();
}

void QvHttpsObject::setNuvelService(std::string qvReqUrl, std::string serviceName, std::string nuvelKey) {
    _reqUrl = std::move(qvReqUrl);
    _serviceName = std::move(serviceName);
    _nuvelKey = std::move(nuvelKey);
}

int QvHttpsObject::post(const std::string& qvFuncName, std::string reqPlainData, ResponseDelegate responseDelegate) {
    RequestInfo request{.reqData = std::move(reqPlainData), .resDelegate = std::move(responseDelegate)};
    // The function name travels beside the JSON, not inside it; the seal made in Cipher reads it
    // back under the same key.
    request.addRequestAddInfo(NUVEL_FUNCNAME_KEY, qvFuncName);
    return addRequest(std::move(request), Cipher());
}

// Uses the key that is set now, whereas an answer to post is opened with the key its request was
// sent with.
std::string QvHttpsObject::getResponseData(std::string_view text) const {
    return KuvCrypt::AESDecrypt256(text, _nuvelKey, _ivSize);
}

// Both functions hold copies of the service, the key and the platform data, taken when post is
// called. A later setNuvelService or setCheckApply therefore leaves requests already on their way
// unchanged, and their answers still decrypt.
HttpsTransport::Codec QvHttpsObject::Cipher() const {
    const auto platform = _checkApply ? std::optional(ReqPlatformInfo{_platform, _checkKey, _version}) : std::nullopt;
    const auto seal = [platform, service = _serviceName, key = _nuvelKey](const RequestInfo& request) {
        const std::string function = request.getRequestAddInfo(NUVEL_FUNCNAME_KEY).value_or("");
        const std::string json = platform ? platform->InsertInto(request.reqData) : request.reqData;
        return EncodeMakerForm({service, function, json}, key);
    };
    return {seal, [key = _nuvelKey](const std::string& body) { return KuvCrypt::AESDecrypt256(body, key, _ivSize); }};
}

std::string QvHttpsObject::ReqPlatformInfo::InsertInto(std::string request) const {
    const Json info{{"index", index}, {"hashKey", hashKey}, {"version", version}};
    const std::string json = KuvUtil::instance().jsonStrToJsonObj(info).value_or("{}");
    // The comma depends on what follows: "{}" becomes {"platform":{...}}, while {"a":1} becomes
    // {"platform":{...},"a":1}.
    const std::string member = "\"platform\":" + json + (request == "{}" ? "" : ",");
    const size_t brace = request.find('{');
    return request.insert(brace == std::string::npos ? 0 : brace + 1, member);
}

}  // namespace brimbo::Kuv
