/*
 * Turns a posted call into a reply. The request's path picks a handler from a table that the
 * constructor fills; the handler decodes the body, runs a rule and encodes the result, and
 * exceptions become error replies. Four templates build the handlers and differ in what they put
 * around the rule: nothing more, a transaction with the ticket's holder, the keeping of answers by
 * operation id, or that together with a data write and refusals told inside the answer. The rules
 * themselves live with the accounts, the player data, the economy and the room ticket desk.
 */
#include "server/backend/game_backend.h"

#include <arpa/inet.h>

#include "base/log.h"
#include "server/backend/data_room.h"
#include "server/backend/economy.h"
#include "server/backend/once.h"
#include "server/backend/player_data.h"
#include "server/backend/refusal.h"
#include "server/store/players.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

constexpr const char* JSON_TYPE = "application/json";

// A code without a case of its own, such as SKIN_LEVEL_CHANGED, answers as a bad request. The game
// can still tell such codes apart, since ErrorReply puts the code in the body.
HTTP_STATUS StatusOf(BACKEND_ERROR code) {
    switch (code) {
        case NOT_SIGNED_IN: return HTTP_STATUS::UNAUTHORIZED;
        case ACCOUNT_BANNED: return HTTP_STATUS::FORBIDDEN;
        case TOO_MANY_ATTEMPTS:
        case TOO_MANY_NEW_ACCOUNTS: return HTTP_STATUS::TOO_MANY_REQUESTS;
        case STORAGE_FULL:
        case NEWCOMERS_FULL: return HTTP_STATUS::SERVICE_UNAVAILABLE;
        case DATA_CHANGED: return HTTP_STATUS::PRECONDITION_FAILED;
        case SERVER_FAILURE: return HTTP_STATUS::INTERNAL_SERVER_ERROR;
        default: return HTTP_STATUS::BAD_REQUEST;
    }
}

// The wait goes out twice, in the encoded body and in the reply's own field.
Reply ErrorReply(BACKEND_ERROR code, std::string message, std::optional<int64_t> retryAfterSeconds = {}) {
    return {StatusOf(code), EncodeMessage(BackendError{code, std::move(message), retryAfterSeconds}), JSON_TYPE,
            retryAfterSeconds};
}

// Text without the scheme gives an empty ticket and no refusal, so sign-ins, whose rules do not
// look at the ticket, get through. The result is a view into `authorization`.
std::string_view TicketOf(std::string_view authorization) {
    return authorization.starts_with(backend::TICKET_SCHEME) ? authorization.substr(backend::TICKET_SCHEME.size()) : "";
}

/// An answer that tells totals says which version of the books they are of.
template <class Result>
Result Stamped(Transaction& db, const std::string& player, Result result) {
    // Chosen at compile time by whether the result type has the field, so a new result type gets
    // its version by declaring `booksVersion`. The rule has run by the time the version is read,
    // so its own changes are counted in it.
    if constexpr (requires { result.booksVersion; }) result.booksVersion = ReadBooksVersion(db, player);
    return result;
}

}  // namespace

GameBackend::GameBackend(Store& store, Catalog catalog, const std::string& vaultKey, const ServerClock& clock,
                         const BackendLimits& limits, std::string roomKey, const RoomTicketTerms& tickets)
    : _store(store),
      _catalog(std::move(catalog)),
      _clock(clock),
      _limits(limits),
      _accounts(store, vaultKey, clock, limits),
      _tickets(std::move(roomKey), tickets, clock) {
    // The handlers capture `this`, so the object has to stay where it was built: handlers in a
    // copy would still work on the first one.
    ServeSignIns();
    ServeLinks();
    ServeData();
    ServeEconomy();
}

// Refusal is itself a std::exception, so the general catch has to stay last, or refusals would be
// answered as server failures.
Reply GameBackend::Answer(const PostRequest& request) const {
    try {
        const auto handler = _handlers.find(request.path);
        Require(handler != _handlers.end(), INVALID_REQUEST, "there is no such call");
        // The ticket is hashed here, so the handlers see its hash and not its text.
        return {HTTP_STATUS::OK,
                handler->second({HashTicket(TicketOf(request.authorization)), request.peer}, request.body), JSON_TYPE};
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.code, refusal.what(), refusal.retryAfterSeconds);
    } catch (const WireError& error) {
        return ErrorReply(INVALID_REQUEST, error.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the caller gets a fixed text.
        Log::Error("{} failed: {}", request.path, error.what());
        return ErrorReply(SERVER_FAILURE, "the server could not carry out the call");
    }
}

// rule(caller, call) gives the result.
template <class Call, class Rule>
void GameBackend::Serve(Rule rule) {
    // The rule is copied into the handler, which outlives this call. It runs with no transaction
    // open, and not at all when the body fails to decode. `emplace` keeps the first handler of a
    // name, so registering a name twice would leave the second one without effect.
    _handlers.emplace(Call::NAME, [rule](const Caller& caller, std::string_view body) {
        return EncodeMessage<typename Call::Result>(rule(caller, DecodeMessage<Call>(body)));
    });
}

// rule(db, player, call) runs as one transaction. No call names a player: it is always the ticket's holder.
template <class Call, class Rule>
void GameBackend::ServePlayer(Rule rule) {
    Serve<Call>([this, rule](const Caller& caller, const Call& call) {
        // The ticket is looked up in the same transaction that the rule works in, so both go by
        // the same state. The result is encoded by Serve, after the transaction has ended.
        return _store.Transact([&](Transaction& db) {
            const std::string player = _accounts.ActivePlayer(db, caller.ticket);
            return Stamped(db, player, rule(db, player, call));
        });
    });
}

// The same for a call that carries an operation id: a repeat gets the first answer, and the rule runs once.
template <class Call, class Rule>
void GameBackend::ServeOnce(Rule rule) {
    _handlers.emplace(Call::NAME, [this, rule](const Caller& caller, std::string_view body) {
        const Call call = DecodeMessage<Call>(body);
        // The digest covers the raw body, so a retry has to send the same bytes: equal values in
        // another key order count as other contents.
        const CallDigest digest = DigestOf(body);
        return _store.Transact([&](Transaction& db) {
            const std::string player = _accounts.ActivePlayer(db, caller.ticket);
            // The answer is encoded inside, because the text itself is what is kept. A repeat
            // therefore tells the totals and the books version of the first run, not the present
            // ones.
            return KeptOnce(db, player, call.operation, digest, [&] {
                return EncodeMessage<typename Call::Result>(Stamped(db, player, rule(db, player, call)));
            });
        });
    });
}

// The same, except that a refusal by the rule itself travels inside the answer. That answer is not kept, for the
// refusal changed nothing.
template <class Function, class Rule>
void GameBackend::ServeFunction(Rule rule) {
    using Call = backend::RunFunction<Function>;
    _handlers.emplace(Call::NAME, [this, rule](const Caller& caller, std::string_view body) {
        const Call call = DecodeMessage<Call>(body);
        const CallDigest digest = DigestOf(body);
        // Also marks how far the call got: it stays empty until the ticket is accepted. It is
        // declared out here so that the catch below can still read it.
        std::optional<std::string> player;
        try {
            return _store.Transact([&](Transaction& db) {
                // A wrong revision is refused before `player` is set, and so becomes an ordinary
                // error reply.
                Require(call.revision == backend::FUNCTION_REVISION, INVALID_REQUEST, "there is no such revision");
                player = _accounts.ActivePlayer(db, caller.ticket);
                // From here on a Refusal goes into the answer, also one about the operation id or
                // the data write.
                return KeptOnce(db, *player, call.operation, digest, [&] {
                    typename Call::Result outcome{rule(db, *player, call.parameters), {}, {}};
                    // The data is saved in the same transaction as the rule's changes, so the two
                    // stand or fall together: a grant of 50 coins that comes with a stale
                    // `dataVersion` leaves neither the coins nor the data behind.
                    if (call.data) {
                        const DataWrite write{*call.data, call.dataVersion};
                        outcome.dataVersion = SaveUserData(db, *player, write, _limits, _clock().Ticks());
                    }
                    return EncodeMessage(Stamped(db, *player, std::move(outcome)));
                });
            });
        } catch (const Refusal& refusal) {
            // The catch stands outside Transact, so the changes are already undone when the error
            // is encoded. Returning it instead of throwing makes Answer send it with status OK, so
            // the game has to look for the error inside the result.
            if (!player) throw;
            const backend::FunctionError error{refusal.what(), "in " + std::string(Function::NAME),
                                               static_cast<int>(refusal.code)};
            return EncodeMessage(typename Call::Result{{}, {}, error});
        }
    });
}

// The answer kept counts in the player's data use and among its ids, and the oldest answers make way for it when there
// is no room.
std::string GameBackend::KeptOnce(Transaction& db, const std::string& player, const std::optional<std::string>& id,
                                  const CallDigest& body, const std::function<std::string()>& act) const {
    // One reading of the clock serves both steps, so the answer is kept and room is made for it as
    // of the same moment.
    const DateTime now = _clock();
    std::string answer = Once(db, {player, id, now, _limits.operations}, body, act);
    // Without an id nothing was kept, so there is nothing to make room for.
    if (id) MakeRoom(db, player, _limits, now.Ticks(), 1);
    return answer;
}

void GameBackend::ServeSignIns() {
    // The kind of credential is worked out from the id, in the same way as for LinkCustomId below,
    // so that an id linked there is looked for under the same kind here.
    Serve<backend::SignInWithCustomId>([this](const Caller& caller, const auto& call) {
        return _accounts.SignIn(KindOfCustomId(call.id), call, caller.address);
    });
    Serve<backend::SignInWithGameCenter>([this](const Caller& caller, const auto& call) {
        return _accounts.SignIn(CREDENTIAL::GAME_CENTER, call, caller.address);
    });
    Serve<backend::SignInWithSocialToken>([this](const Caller& caller, const auto& call) {
        return _accounts.SignIn(CREDENTIAL::SOCIAL, call, caller.address);
    });
    Serve<backend::SignInWithUserName>(
        [this](const Caller& caller, const auto& call) { return _accounts.SignIn(call, caller.address); });
    Serve<backend::SignInWithEmail>(
        [this](const Caller& caller, const auto& call) { return _accounts.SignIn(call, caller.address); });
}

void GameBackend::ServeLinks() {
    // Unlike the links below, this hands over the bare ticket and no transaction, so finding the
    // player is left to the accounts.
    Serve<backend::AddPassword>(
        [this](const Caller& caller, const auto& call) { return _accounts.AddPassword(caller.ticket, call); });
    ServePlayer<backend::LinkCustomId>([this](auto& db, const auto& player, const auto& call) {
        return _accounts.Link(db, player, KindOfCustomId(call.id), call.id);
    });
    ServePlayer<backend::LinkGameCenter>([this](auto& db, const auto& player, const auto& call) {
        return _accounts.Link(db, player, CREDENTIAL::GAME_CENTER, call.id);
    });
    ServePlayer<backend::LinkSocialToken>([this](auto& db, const auto& player, const auto& call) {
        return _accounts.Link(db, player, CREDENTIAL::SOCIAL, call.id);
    });
}

void GameBackend::ServeData() {
    // A new name can cost coins, so a retry must not run the rule again and pay twice.
    ServeOnce<backend::SetDisplayName>([this](auto& db, const auto& player, const auto& call) {
        return SetDisplayName(db, player, call, _limits.nameLength);
    });
    // Kept once because the call can move coins and gems along with the data.
    ServeOnce<backend::UpdateUserData>([this](auto& db, const auto& player, const auto& call) {
        return UpdateUserData(db, player, call, _limits, _clock().Ticks());
    });
    ServePlayer<backend::GetUserData>([](auto& db, const auto& player, auto) { return ReadVersionedData(db, player); });
    // A banned player gets none, and so never gets into a room.
    Serve<backend::GetRoomTicket>([this](const Caller& caller, auto) {
        // The holder is read inside the transaction, but the ticket is limited and signed after
        // it, so that work does not hold the transaction open.
        const RoomTicketDesk::Holder holder = _store.Transact(
            [&](Transaction& db) { return _tickets.Read(db, _accounts.ActivePlayer(db, caller.ticket)); });
        // The room server hears the address as the sockets give it, in network byte order.
        return _tickets.Issue(holder, htonl(caller.address));
    });
    // The time needs no player, yet ServePlayer still asks for the ticket of an active one.
    ServePlayer<backend::GetTime>([this](auto&&...) { return backend::ServerTime{_clock().Ticks()}; });
    // Open to banned players too: the game checks its version before it asks about a ban.
    Serve<backend::GetTitleData>([this](const Caller& caller, const auto& call) {
        return _store.Transact([&](Transaction& db) {
            // The player is looked up for the sake of the ticket alone; the title data is read
            // without regard to who asks.
            _accounts.Player(db, caller.ticket);
            return GetTitleData(db, call, _limits.userData);
        });
    });
}

void GameBackend::ServeEconomy() {
    ServePlayer<backend::GetCatalog>([this](auto&, const auto&, const auto& call) {
        Require(call.version == _catalog.version, INVALID_REQUEST, "there is no such catalog");
        return backend::CatalogItems{_catalog.skins};
    });
    ServePlayer<backend::GetInventory>([](auto& db, const auto& player, auto) { return ReadInventory(db, player); });
    // The template argument is the call's type in `backend`, and the plain name is the function in
    // economy.h that carries it out.
    ServeOnce<backend::AddCurrency>(AddCurrency);
    ServeOnce<backend::SubtractCurrency>(SubtractCurrency);
    // As functions, these two can save user data together with the grant or the upgrade.
    ServeFunction<backend::AddSkin>(
        [this](auto& db, const auto& player, const auto& grant) { return AddSkin(db, player, grant, _catalog); });
    ServeFunction<backend::UpgradeSkin>(UpgradeSkin);
}

}  // namespace brimbo::server
