#include "services/kuv/kuv_util_sample.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "protocol/backend/maker_form.h"
#include "services/kuv/crypt_self_test.h"
#include "services/kuv/kuv_popups.h"
#include "services/kuv/qv_https_object.h"

namespace brimbo::Kuv {

void KuvUtilSample::Describe(Schema& schema) {
    schema.Action("requestNuvelCryptTest", &KuvUtilSample::requestNuvelCryptTest)
        .Action("requestPlainCryptTest", &KuvUtilSample::requestPlainCryptTest);
}

void KuvUtilSample::OnCreate() {
    Log::Debug("KuvUtilSample created");
}

void KuvUtilSample::OnStart() {
    Log::Debug("KuvUtilSample started");
    NotiPopup::create("Sample", "Start sample", [this] {
        Log::Debug("Noti Popup close");
        OfferTest();
    });
}

void KuvUtilSample::OfferTest() {
    TwoButtonPopup::create("Sample", "Nuvel Request crypt test", [this](bool yes) {
        if (yes) return requestNuvelCryptTest();
        Log::Debug("Select Popup push cancel button");
    });
}

// The transports outlive the scene, so their answers may find the demo gone.
void KuvUtilSample::requestNuvelCryptTest() {
    const auto answer = [self = Ref(this)](int id, const auto& text) {
        if (self) self->QvResult(id, text);
    };
    _qvRequestId = QvHttpsObject::Instance().post(CryptSelfTest::FUNCTION, CryptSelfTest::Request(), answer);
}

void KuvUtilSample::requestPlainCryptTest() {
    KuvHttpsObjectRequestPost(CryptSelfTest::FUNCTION, CryptSelfTest::Request());
}

void KuvUtilSample::KuvHttpsObjectRequestPost(const std::string& nuvelFuncName, const std::string& reqData) {
    const auto answer = [self = Ref(this)](int id, const auto& text) {
        if (self) self->Result(id, text);
    };
    _kuvRequestId = CryptSelfTest::PostPlain(MAKER_TEST_SERVICE_NAME, nuvelFuncName, reqData, answer);
}

void KuvUtilSample::QvResult(int id, const std::optional<std::string>& resJson) {
    Log::Debug("KuvUtilSample.QvResult() id : {}", id);
    if (id != _qvRequestId) return;
    _qvRequestId = -1;
    CryptSelfTest::ShowQvAnswer(id, resJson);
}

void KuvUtilSample::Result(int id, const std::optional<std::string>& resJson) {
    Log::Debug("KuvUtilSample.Result() id : {}", id);
    if (id != _kuvRequestId) return;
    _kuvRequestId = -1;
    CryptSelfTest::ShowPlainAnswer(id, resJson);
}

}  // namespace brimbo::Kuv
