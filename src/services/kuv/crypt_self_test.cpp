#include "services/kuv/crypt_self_test.h"

#include "online/backend/server_link.h"
#include "protocol/backend/crypt_test.h"
#include "protocol/backend/maker_form.h"
#include "services/kuv/kuv_crypt.h"
#include "services/kuv/kuv_https_object.h"
#include "services/kuv/kuv_popups.h"
#include "services/kuv/kuv_util.h"
#include "services/kuv/qv_https_object.h"

namespace brimbo::Kuv::CryptSelfTest {
namespace {

struct Route {
    HttpsTransport& transport;
    std::string_view name;
    std::string_view logName;
};

void ShowFailure(const Route& route, int kind, std::string text) {
    Log::Debug("KuvUtilSample.{}() response fail {}", route.logName, kind);
    NotiPopup::create(fmt::format("응답실패({})", route.name), std::move(text), [] { Log::Debug("fail popup close"); });
}

void ShowEcho(const Route& route, const CryptTestRequest& echo) {
    const std::string text = fmt::format("testStr({}):{}\ntestInt:{}\ntestDouble:{}", route.name, echo.testStr,
                                         echo.testInt, echo.testDouble);
    Log::Debug("KuvUtilSample.{}() response success\n{}", route.logName, text);
    NotiPopup::create(fmt::format("응답성공({})", route.name), text, [] { Log::Debug("success popup close"); });
}

void Show(const Route& route, int id, const std::optional<std::string>& plain) {
    if (!plain) {
        // An answer that failed its tag check leaves no record.
        return ShowFailure(route, 1, route.transport.getError(id).value_or(HttpRequestError()).msg);
    }
    const auto response = KuvUtil::instance().jsonObjToJsonStr<CryptTestResponse>(*plain);
    if (!response || !response->success) return ShowFailure(route, 2, "success : False");
    ShowEcho(route, response->detail);
}

}  // namespace

std::string Request() {
    return R"({"testStr":"Test","testInt":1234,"testDouble":1234.1234})";
}

int PostPlain(std::string_view serviceName, const std::string& function, const std::string& request,
              ResponseDelegate onAnswer) {
    const ServerAccess& server = ServerLink::Access();
    KuvHttpsObject& transport = KuvHttpsObject::Instance();
    transport.requestUrl(server.makerUrl);
    return transport.post(EncodeMakerForm({std::string(serviceName), function, request}, server.passPhrase),
                          std::move(onAnswer));
}

void ShowPlainAnswer(int id, const std::optional<std::string>& answer) {
    std::optional<std::string> plain;
    if (answer) plain = KuvCrypt::AESDecrypt256(*answer, ServerLink::Access().passPhrase, QvHttpsObject::_ivSize);
    Show({KuvHttpsObject::Instance(), "KuvHttpsObject", "Result"}, id, plain);
}

void ShowQvAnswer(int id, const std::optional<std::string>& answer) {
    Show({QvHttpsObject::Instance(), "QvHttpsObject", "QvResult"}, id, answer);
}

}  // namespace brimbo::Kuv::CryptSelfTest
