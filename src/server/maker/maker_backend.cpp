#include "server/maker/maker_backend.h"

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "protocol/backend/crypt_test.h"
#include "protocol/backend/maker_form.h"
#include "protocol/cipher/cipher_blob.h"
#include "server/store/gifts.h"
#include "server/store/players.h"
#include "server/store/store.h"

namespace brimbo::server {
namespace {

template <class T>
T Field(const std::string& request, const char* name) {
    T value;
    WireFields::Read(request, [&](WireFields& field) { field(name, value); });
    return value;
}

Json GetBannedUser(Store& store, const std::string& request) {
    const auto player = Field<std::string>(request, "userId");
    return {{"success", store.Transact([&](Transaction& db) { return IsBanned(db, player); })}};
}

Json GetMailList(Store& store, const std::string& request) {
    const auto player = Field<std::string>(request, "userId");
    Json list = Json::array();
    for (const Mail& mail : store.Transact([&](Transaction& db) { return ReadMail(db, player); })) {
        list.push_back({{"mailId", mail.id}, {"message", mail.message}, {"item", Json::parse(mail.item)}});
    }
    return {{"success", true}, {"result", list}};
}

Json DeleteMails(Store& store, const std::string& request) {
    const auto ids = Field<std::vector<std::string>>(request, "mailId");
    return {{"success", store.Transact([&](Transaction& db) { return DeleteMail(db, ids); })}};
}

// The game takes a missing or zero "detail" for a grant, so every refusal carries one.
Json ConfirmCoupon(Store& store, const std::string& request) {
    const auto player = Field<std::string>(request, "userId");
    const auto code = Field<std::string>(request, "coupon");
    const auto [detail, item] = store.Transact([&](Transaction& db) { return RedeemCoupon(db, player, code); });
    if (detail != COUPON_DETAIL::ACCEPTED) return {{"success", false}, {"detail", detail}};
    return {{"success", true}, {"detail", detail}, {"item", Json::parse(item)}};
}

Json CryptTest(Store&, const std::string& request) {
    return Json::parse(EncodeMessage(CryptTestResponse{true, DecodeMessage<CryptTestRequest>(request)}));
}

using Function = Json (*)(Store&, const std::string&);

Function Find(const MakerCall& call) {
    static const std::map<std::string_view, Function> FUNCTIONS{
        {"getBannedUser", GetBannedUser}, {"getMailList", GetMailList}, {"deleteMail", DeleteMails},
        {"confirmCoupon", ConfirmCoupon}, {"cryptTest", CryptTest},
    };
    const auto found = FUNCTIONS.find(call.function);
    if (found == FUNCTIONS.end()) return nullptr;
    const bool offered = call.serviceName == MAKER_SERVICE_NAME ||
                         (call.serviceName == MAKER_TEST_SERVICE_NAME && found->second == CryptTest);
    return offered ? found->second : nullptr;
}

}  // namespace

MakerBackend::MakerBackend(Store& store, std::string passPhrase) : _store(store), _passPhrase(std::move(passPhrase)) {}

Reply MakerBackend::Answer(std::string_view body) const {
    const std::optional<MakerCall> call = DecodeMakerForm(body, _passPhrase);
    if (!call) return {HTTP_STATUS::BAD_REQUEST, "the form is malformed, or sealed with another pass phrase"};
    const Function function = Find(*call);
    if (!function) return {HTTP_STATUS::NOT_FOUND, "there is no such function"};
    try {
        const std::string answer = function(_store, call->request).dump(-1, ' ', false, Json::error_handler_t::replace);
        return {HTTP_STATUS::OK, SealBlob(answer, _passPhrase)};
    } catch (const WireError& error) {
        return {HTTP_STATUS::BAD_REQUEST, error.what()};
    }
}

}  // namespace brimbo::server
