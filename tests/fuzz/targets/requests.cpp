// What a signed-in player can ask of the two backends. Each line is "CALL BODY" or "maker FUNCTION REQUEST".
// "$me" stands for the player's id and "$mail" for that of their mail.
#include "base/file.h"
#include "base/text.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_target.h"
#include "protocol/backend/account_calls.h"
#include "protocol/backend/maker_form.h"
#include "server/backend/game_backend.h"
#include "server/maker/maker_backend.h"
#include "server/server_home.h"
#include "server/store/gifts.h"
#include "server/store/players.h"
#include "server/store/store.h"

namespace brimbo {
namespace {

using namespace server;

class RequestsTarget final : public FuzzTarget {
public:
    RequestsTarget() {
        // Added once, because the store outlives the single input. Scripts can name this coupon by
        // its code.
        _store.Transact([](Transaction& db) { AddCoupon(db, "KICKOFF", "launch", R"({"gem":5})", INT32_MAX); });
    }

    void Run(std::string_view input) override {
        SignUp();
        // The text with the real ids is kept in a local, since `lines` reads from it until the
        // loop ends.
        const std::string script = Text::Replace(Text::Replace(input, "$me", _player.playerId), "$mail", _mail);
        for (FuzzInput lines(script); !lines.AtEnd();) {
            const Reply reply = Ask(FuzzInput(lines.Line()));
            // Other statuses pass, so a request may be refused in any other way.
            Promise(reply.status != HTTP_STATUS::INTERNAL_SERVER_ERROR, "no request makes the server fail");
        }
        _store.Transact([this](Transaction& db) { CheckBooks(db); });
    }

private:
    void SignUp() {
        // The counter makes a new id for each input, ZOT-1 and then ZOT-2, so a script starts with
        // a fresh account although the store keeps the earlier ones.
        const backend::SignInWithCustomId call{{"ZOT-" + std::to_string(++_players), true}};
        _player = DecodeMessage<backend::SignedIn>(_game.Answer({call.NAME, "", EncodeMessage(call)}).body);
        // Needs the player id from the reply above, so signing in has to come first.
        _mail = _store.Transact([this](Transaction& db) { return AddMail(db, _player.playerId, "", R"({"coin":5})"); });
    }

    Reply Ask(FuzzInput line) {
        const std::string_view name = line.Word();
        if (name != "maker")
            return _game.Answer({name, std::string(backend::TICKET_SCHEME) + _player.ticket, line.Rest()});
        // Braces are evaluated from left to right, so Word() takes the function name before Rest()
        // takes what is left as the request.
        const MakerCall call{std::string(MAKER_SERVICE_NAME), std::string(line.Word()), std::string(line.Rest())};
        return _maker.Answer(EncodeMakerForm(call, _home.PassPhrase()));
    }

    // Runs once after the whole script, so it judges the balances that the requests leave behind
    // together and not those in between.
    void CheckBooks(Transaction& db) const {
        const Wallet wallet = ReadWallet(db, _player.playerId);
        Promise(wallet.coins >= 0 && wallet.gems >= 0, "no balance is negative");
        for (const OwnedSkin& skin : ReadSkins(db, _player.playerId)) {
            Promise(skin.level >= 1 && skin.cards >= 0, "a skin has a level and no debt of cards");
        }
    }

    // The order of these members matters: each of the next ones is built from those above it, and
    // destruction runs backwards, so the folder goes last, after the store whose database path
    // comes from it.
    TemporaryFolder _folder;
    ServerHome _home{_folder.Path()};
    Store _store{_home.Database()};
    // Each input makes an account, all from no address.
    GameBackend _game{
        _store, Catalog::Shipped(), _home.VaultKey(), DateTime::UtcNow, {.newAccounts = {.burst = 1 << 20}}};
    MakerBackend _maker{_store, _home.PassPhrase(), DateTime::UtcNow};
    int _players = 0;
    backend::SignedIn _player;
    std::string _mail;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRequestsTarget() {
    return std::make_unique<RequestsTarget>();
}

}  // namespace brimbo
