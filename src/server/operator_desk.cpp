/*
 * Checks what an operator asks for and then writes it to the database in one transaction. Whatever
 * can be judged without the database, such as the gift, the message and the form of a code, is
 * checked before the transaction starts; whether a player exists or a coupon code is free is
 * checked inside it. A gift passes through Check and is then turned into the JSON text that is
 * stored with the mail or coupon. Each check throws through Insist, with the text that the
 * operator reads.
 */
#include "server/operator_desk.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include "base/text.h"
#include "protocol/backend/data_calls.h"
#include "protocol/cipher/secrets.h"
#include "server/server_home.h"
#include "server/store/gifts.h"
#include "server/store/players.h"
#include "server/store/title_data.h"

namespace brimbo::server {
namespace {

constexpr size_t COUPON_DIGITS = 16;
constexpr size_t MAX_MESSAGE_LENGTH = 200;

// The caller builds the message even when the check holds, so building it must be valid in both
// cases.
void Insist(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// A mistyped home must not quietly become a new, empty server.
std::filesystem::path ExistingDatabase(const std::filesystem::path& home) {
    Insist(std::filesystem::exists(ServerHome::DatabaseIn(home)), "no server has been started in " + home.string());
    return ServerHome::DatabaseIn(home);
}

// Codes are looked up in upper case, so "ab12" finds AB12. The error repeats what was typed.
std::string FindPlayer(Transaction& db, const PlayerCode& player) {
    const std::string code = Text::ToUpper(player.code);
    Insist(PlayerExists(db, code), "no player has the code \"" + player.code + "\"");
    return code;
}

// Names stored before case and form were told apart can share a fold; the operator then picks by code.
std::string Ambiguity(const std::string& name, const std::vector<NamedPlayer>& players) {
    std::string message = fmt::format("{} players have a name that reads as \"{}\":", players.size(), name);
    for (const NamedPlayer& player : players) message += fmt::format("\n  --code {}  \"{}\"", player.id, player.name);
    return message + "\nname one of them with --code";
}

std::string FindPlayer(Transaction& db, const PlayerName& player) {
    const std::vector<NamedPlayer> named = PlayersNamed(db, player.name);
    Insist(!named.empty(), "no player has the name \"" + player.name + "\"");
    // Anything but a single match stops here, so a gift or a ban cannot land on a namesake.
    Insist(named.size() == 1, Ambiguity(player.name, named));
    return named[0].id;
}

// The type held by the variant picks the overload. A further way to name a player needs a
// FindPlayer of its own.
std::string FindPlayer(Transaction& db, const WhichPlayer& player) {
    return std::visit([&](const auto& which) { return FindPlayer(db, which); }, player);
}

// 100 coins with cards of two skins count as 3, and five cards of one skin as 1. A negative amount
// would count as nothing, so Check has to run first.
size_t CountKinds(const Gift& gift) {
    return (gift.coins > 0) + (gift.gems > 0) + !gift.box.empty() + gift.cards.size();
}

void CheckMessage(const std::string& message) {
    Insist(Text::IsValidUtf8(message) && Text::Length(message) <= MAX_MESSAGE_LENGTH,
           fmt::format("a message is UTF-8 text of at most {} characters", MAX_MESSAGE_LENGTH));
}

}  // namespace

// The path is checked while the store's argument is worked out, so a wrong home throws before a
// database is opened there.
OperatorDesk::OperatorDesk(const std::filesystem::path& home)
    : _catalog(Catalog::Shipped()), _store(ExistingDatabase(home)) {}

std::string OperatorDesk::SendMail(const WhichPlayer& player, const Gift& gift, const std::string& message) {
    CheckMessage(message);
    const std::string item = MailItem(gift);
    // The player is looked up in the transaction that adds the mail, so they cannot disappear in
    // between.
    return _store.Transact([&](Transaction& db) { return AddMail(db, FindPlayer(db, player), message, item); });
}

size_t OperatorDesk::SendMailToAll(const Gift& gift, const std::string& message) {
    CheckMessage(message);
    const std::string item = MailItem(gift);
    // One transaction for everybody: a failure halfway must not leave some players with the gift,
    // or sending it again would give it to them twice.
    return _store.Transact([&](Transaction& db) {
        const std::vector<std::string> players = AllPlayers(db);
        for (const std::string& player : players) AddMail(db, player, message, item);
        return players.size();
    });
}

std::string OperatorDesk::AddCoupon(CouponTerms terms, const Gift& gift) {
    // The code is settled first because an empty promotion takes it over. A random code goes
    // through the same checks as a typed one.
    if (terms.code.empty()) terms.code = Text::ToUpper(SecureRandomHex(COUPON_DIGITS));
    if (terms.promotion.empty()) terms.promotion = terms.code;
    Insist(RE2::FullMatch(terms.code, "[A-Za-z0-9_-]{1,32}"), "a code has up to 32 letters, digits and dashes");
    Insist(terms.uses > 0, "a coupon needs at least one use");
    const std::string item = CouponItem(gift);
    _store.Transact([&](Transaction& db) {
        // The qualifier is needed: inside this method the plain name means the member, which hides
        // the function of the store.
        Insist(server::AddCoupon(db, terms.code, terms.promotion, item, terms.uses), "that code exists already");
    });
    return terms.code;
}

void OperatorDesk::Ban(const WhichPlayer& player, bool banned) {
    _store.Transact([&](Transaction& db) { WriteBanned(db, FindPlayer(db, player), banned); });
}

// "10.2.15" passes, while "1.3" and "1.100.0" do not.
void OperatorDesk::MinVersion(const std::string& version) {
    // The game folds the three parts into one number, two digits each.
    Insist(RE2::FullMatch(version, R"(\d\d?\.\d\d?\.\d\d?)"), "a version has three numbers below 100, like 1.3.2");
    _store.Transact([&](Transaction& db) { WriteTitleData(db, backend::MIN_VERSION_KEY, version); });
}

// The gift is gone before the game tries to book it, so one that cannot be booked must never be sent.
void OperatorDesk::Check(const Gift& gift) const {
    // With negative amounts refused here, the tests for "> 0" further down leave out nothing but
    // zeros.
    Insist(gift.coins >= 0 && gift.gems >= 0, "amounts cannot be negative");
    Insist(gift.box.empty() || _catalog.HasBox(gift.box), "there is no box \"" + gift.box + "\"");
    for (const auto& [skin, count] : gift.cards) {
        Insist(_catalog.HasSkin(skin), "there is no skin \"" + skin + "\"");
        Insist(count > 0, "the number of cards must be at least 1");
    }
}

std::string OperatorDesk::MailItem(const Gift& gift) const {
    Check(gift);
    Insist(CountKinds(gift) == 1, "a mail carries exactly one of: coins, gems, a box, one skin's cards");
    // The init capture makes a copy that is not const, which the mutable lambda can hand to the
    // field visitor. A plain capture of this const reference would stay const.
    return WireFields::Write([gift = gift](WireFields& field) mutable {
        if (gift.coins > 0) field(backend::COIN_KEY, gift.coins);
        if (gift.gems > 0) field(backend::GEM_KEY, gift.gems);
        if (!gift.box.empty()) field("box", gift.box);
        // Runs at most once, as a mail holds one kind. The map's key is const, so the visitor gets
        // a copy of it.
        for (auto [skin, count] : gift.cards) {
            std::string id = skin;
            field("card", id);
            field("count", count);
        }
    });
}

std::string OperatorDesk::CouponItem(const Gift& gift) const {
    Check(gift);
    Insist(CountKinds(gift) > 0 && gift.box.empty(), "a coupon carries coins, gems or cards");
    // Cards, coins and gems share one map: 3 cards of a skin and 50 coins make two entries. Zero
    // amounts get no entry.
    backend::Amounts item{gift.cards};
    if (gift.coins > 0) item.amounts[backend::COIN_KEY] = gift.coins;
    if (gift.gems > 0) item.amounts[backend::GEM_KEY] = gift.gems;
    return EncodeMessage(item);
}

}  // namespace brimbo::server
