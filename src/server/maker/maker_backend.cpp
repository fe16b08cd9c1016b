/*
 * Opens a sealed form, looks its function up in a table, runs it, and seals the answer with the
 * same pass phrase. Each function reads its own members from the request and does its database
 * work in one transaction. Those that change something go through Once, which ties the change to
 * the caller's operation id. Refused forms and requests are answered in plain text with an error
 * status, not sealed.
 */
#include "server/maker/maker_backend.h"

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "protocol/backend/crypt_test.h"
#include "protocol/backend/maker_form.h"
#include "protocol/cipher/cipher_blob.h"
#include "server/backend/once.h"
#include "server/backend/refusal.h"
#include "server/store/gifts.h"
#include "server/store/players.h"
#include "server/store/store.h"

namespace brimbo::server {
namespace {

// Visits the request for a single member, with T deciding how it is read. Once asks for an
// optional, as a request may come without an operation id.
template <class T>
T Field(const std::string& request, const char* name) {
    T value;
    WireFields::Read(request, [&](WireFields& field) { field(name, value); });
    return value;
}

// References only, so it must not outlive the call to Answer that makes it.
struct MakerContext {
    const std::string& request;
    const ServerClock& clock;
    const OperationRules& operations;
};

Json GetBannedUser(Store& store, const MakerContext& context) {
    const auto player = Field<std::string>(context.request, "userId");
    // Here "success" is the ban itself: true means that the player is banned, not that the lookup
    // worked.
    return {{"success", store.Transact([&](Transaction& db) { return IsBanned(db, player); })}};
}

Json GetMailList(Store& store, const MakerContext& context) {
    const auto player = Field<std::string>(context.request, "userId");
    Json list = Json::array();
    for (const Mail& mail : store.Transact([&](Transaction& db) { return ReadMail(db, player); })) {
        // The item is stored as JSON text. Without the parse it would reach the game as a quoted
        // string instead of an object.
        list.push_back({{"mailId", mail.id}, {"message", mail.message}, {"item", Json::parse(mail.item)}});
    }
    return {{"success", true}, {"result", list}};
}

// Broken UTF-8 in a stored text becomes a replacement character. The library's default is to
// throw, which the handlers in Answer do not catch.
std::string Dump(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// With an operation id, a repeat gets the first answer: a mail deleted, or a coupon taken, is not lost with its
// answer. A repeat must match the members that the function reads, which leaves out the "platform" object.
Json Once(Store& store, const MakerContext& context, const std::string& function, const Json& members,
          const std::function<Json(Transaction&)>& act) {
    const auto id = Field<std::optional<std::string>>(context.request, backend::OPERATION_KEY);
    const Operation operation{"maker " + function, id, context.clock(), context.operations};
    const CallDigest digest = DigestOf(members.dump());
    // The record of the operation and the act share one transaction. Answers are kept as text,
    // hence the dump inside and the parse outside.
    return Json::parse(store.Transact(
        [&](Transaction& db) { return server::Once(db, operation, digest, [&] { return Dump(act(db)); }); }));
}

Json DeleteMails(Store& store, const MakerContext& context) {
    const auto ids = Field<std::vector<std::string>>(context.request, "mailId");
    return Once(store, context, "deleteMail", ids, [&](Transaction& db) {
        return Json{{"success", DeleteMail(db, ids)}};
    });
}

// The game takes a missing or zero "detail" for a grant, so every refusal carries one.
Json ConfirmCoupon(Store& store, const MakerContext& context) {
    const auto player = Field<std::string>(context.request, "userId");
    const auto code = Field<std::string>(context.request, "coupon");
    return Once(store, context, "confirmCoupon", Json::array({player, code}), [&](Transaction& db) {
        const auto [detail, item] = RedeemCoupon(db, player, code);
        if (detail != COUPON_DETAIL::ACCEPTED) return Json{{"success", false}, {"detail", detail}};
        return Json{{"success", true}, {"detail", detail}, {"item", Json::parse(item)}};
    });
}

// Sends the decoded request back inside the answer, so a caller can compare it with what it sent.
// It needs no store.
Json CryptTest(Store&, const MakerContext& context) {
    return Json::parse(EncodeMessage(CryptTestResponse{true, DecodeMessage<CryptTestRequest>(context.request)}));
}

using Function = Json (*)(Store&, const MakerContext&);

Function Find(const MakerCall& call) {
    // Built once, on the first call, and only read after that, so threads can share it without a
    // lock.
    static const std::map<std::string_view, Function> FUNCTIONS{
        {"getBannedUser", GetBannedUser}, {"getMailList", GetMailList}, {"deleteMail", DeleteMails},
        {"confirmCoupon", ConfirmCoupon}, {"cryptTest", CryptTest},
    };
    const auto found = FUNCTIONS.find(call.function);
    if (found == FUNCTIONS.end()) return nullptr;
    // The test service offers cryptTest alone: getMailList under its name gets the same null, and
    // so the same 404, as a function that does not exist.
    const bool offered = call.serviceName == MAKER_SERVICE_NAME ||
                         (call.serviceName == MAKER_TEST_SERVICE_NAME && found->second == CryptTest);
    return offered ? found->second : nullptr;
}

}  // namespace

// The store is kept by reference and must outlive this object. The rules are copied, so the
// default argument may be a temporary.
MakerBackend::MakerBackend(Store& store, std::string passPhrase, ServerClock clock, const OperationRules& operations)
    : _store(store), _passPhrase(std::move(passPhrase)), _clock(std::move(clock)), _operations(operations) {}

Reply MakerBackend::Answer(std::string_view body) const {
    const std::optional<MakerCall> call = DecodeMakerForm(body, _passPhrase);
    if (!call) return {HTTP_STATUS::BAD_REQUEST, "the form is malformed, or sealed with another pass phrase"};
    const Function function = Find(*call);
    if (!function) return {HTTP_STATUS::NOT_FOUND, "there is no such function"};
    try {
        const std::string answer = Dump(function(_store, {call->request, _clock, _operations}));
        return {HTTP_STATUS::OK, SealBlob(answer, _passPhrase)};
    } catch (const WireError& error) {
        return {HTTP_STATUS::BAD_REQUEST, error.what()};
    } catch (const Refusal& refusal) {
        return {HTTP_STATUS::BAD_REQUEST, refusal.what()};
    }
}

}  // namespace brimbo::server
