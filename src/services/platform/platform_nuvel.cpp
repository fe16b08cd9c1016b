/*
 * Sends the account requests to the maker's backend by function name and passes the answer text to
 * the one stored callback. A public call goes through Call, which stores the callback and turns
 * the JSON into text, and then through QvHttpsObjectRequestPost, which keeps the id of the posted
 * request. QvResult checks that id before it answers. The plain self-test has an id of its own and
 * leaves the stored callback alone.
 */
#include "services/platform/platform_nuvel.h"

#include <nlohmann/json.hpp>

#include "engine/os/device.h"
#include "online/backend/operation.h"
#include "online/backend/server_link.h"
#include "protocol/backend/account_calls.h"
#include "protocol/backend/maker_form.h"
#include "services/answer.h"
#include "services/kuv/crypt_self_test.h"
#include "services/kuv/kuv_util.h"
#include "services/kuv/qv_https_object.h"

namespace brimbo {

using Kuv::QvHttpsObject;

void PlatformNuvel::Initialize() {
    const ServerAccess& server = ServerLink::Access();
    QvHttpsObject::Instance().setCheckApply(true);
    QvHttpsObject::Instance().setNuvelService(server.makerUrl, std::string(MAKER_SERVICE_NAME), server.passPhrase);
}

void PlatformNuvel::CheckBan(const std::string& userID, PlatformResultCallback callback) {
    if (Device::GetPlatform() == Platform::EDITOR) {
        _callback = std::move(callback);
        return Answer(_callback, true, "");
    }
    Call("getBannedUser", {{"userId", userID}}, std::move(callback));
}

void PlatformNuvel::GetPostList(const std::string& userID, PlatformResultCallback callback) {
    Call("getMailList", {{"userId", userID}}, std::move(callback));
}

void PlatformNuvel::RemovePost(const std::vector<std::string>& ids, PlatformResultCallback callback) {
    // The operation id is drawn while the request is built, so the caller's operation scope has to
    // be open during this call. The ids travel as one JSON array.
    Call("deleteMail", {{"mailId", ids}, {backend::OPERATION_KEY, Operation::Next()}}, std::move(callback));
}

void PlatformNuvel::CheckCoupon(const std::string& userID, const std::string& code, PlatformResultCallback callback) {
    Call("confirmCoupon", {{"userId", userID}, {"coupon", code}, {backend::OPERATION_KEY, Operation::Next()}},
         std::move(callback));
}

// A request that cannot be written goes out empty, and so fails like any other.
void PlatformNuvel::Call(const std::string& function, const Json& request, PlatformResultCallback callback) {
    _callback = std::move(callback);
    QvHttpsObjectRequestPost(function, Kuv::KuvUtil::instance().jsonStrToJsonObj(request).value_or("{}"));
}

void PlatformNuvel::RequestNuvelCryptTest() {
    QvHttpsObjectRequestPost(Kuv::CryptSelfTest::FUNCTION, Kuv::CryptSelfTest::Request());
}

// Replaces the awaited id but not _callback. With 7 awaited and 8 returned here, an answer to 7 is
// logged and dropped in QvResult, and the answer to 8 goes to _callback.
void PlatformNuvel::QvHttpsObjectRequestPost(const std::string& nuvelFuncName, std::string reqData) {
    // The bound `this` is a raw pointer, so this object has to outlive the requests it posts.
    _qvRequestId = QvHttpsObject::Instance().post(nuvelFuncName, std::move(reqData),
                                                  std::bind_front(&PlatformNuvel::QvResult, this));
}

void PlatformNuvel::QvResult(int id, const std::optional<std::string>& resJson) {
    // A missing answer and an empty one become the same text, and both are answered as (false,
    // "").
    const std::string text = resJson.value_or("");
    Log::Debug("QvResult( {} ) : {}", id, WithoutZeroFill(text));
    if (id != _qvRequestId) return;
    // Cleared before the callback runs, because the callback may start another call, whose new id
    // must not be overwritten.
    _qvRequestId = -1;
    Answer(_callback, !text.empty(), text);
}

void PlatformNuvel::KuvHttpsObjectRequestPost(const std::string& nuvelFuncName, const std::string& reqData) {
    _kuvRequestId = Kuv::CryptSelfTest::PostPlain(MAKER_SERVICE_NAME, nuvelFuncName, reqData,
                                                  std::bind_front(&PlatformNuvel::Result, this));
}

void PlatformNuvel::Result(int id, const std::optional<std::string>& resJson) {
    Log::Debug("KuvUtilSample.Result() id : {}", id);
    if (id != _kuvRequestId) return;
    _kuvRequestId = -1;
    Kuv::CryptSelfTest::ShowPlainAnswer(id, resJson);
}

}  // namespace brimbo
