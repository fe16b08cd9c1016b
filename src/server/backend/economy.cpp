/*
 * Moves coins, gems and cards by reading the stored value, working out the new one and writing it
 * back, all in the transaction that the caller passes in. Each new total goes through one checked
 * addition, which throws before its own row is written. A refusal can still come after an earlier
 * write of the same call, so these functions count on the caller's transaction to undo that.
 */
#include "server/backend/economy.h"

#include <utility>

#include "server/backend/refusal.h"
#include "server/store/players.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

// The sum is made in 64 bits, so it cannot wrap before it is checked: 2147483647 and 1 give
// 2147483648, which is refused as too large, and 5 and -7 give -2, which is refused as
// insufficient funds.
int Changed(int total, int64_t change) {
    const int64_t result = total + change;
    Require(result >= 0, INSUFFICIENT_FUNDS, "the player does not have that much");
    Require(std::in_range<int>(result), INVALID_REQUEST, "the total would be too large");
    return static_cast<int>(result);
}

// Both totals are worked out before the one write, so gems that fall short leave the coins
// unwritten too.
Wallet ChangeWallet(Transaction& db, const std::string& player, int coins, int gems) {
    const Wallet before = ReadWallet(db, player);
    const Wallet after{Changed(before.coins, coins), Changed(before.gems, gems)};
    WriteWallet(db, player, after);
    return after;
}

backend::Balance ChangeCurrency(Transaction& db, const std::string& player, const backend::CurrencyChange& call,
                                int sign) {
    // The direction must come from `sign` alone: with a negative amount let through, subtracting
    // -5 would add 5.
    Require(call.amount >= 0, INVALID_REQUEST, "the amount is negative");
    if (call.currency == backend::COIN_CURRENCY) return {ChangeWallet(db, player, sign * call.amount, 0).coins};
    Require(call.currency == backend::GEM_CURRENCY, INVALID_REQUEST, "there is no such currency");
    return {ChangeWallet(db, player, 0, sign * call.amount).gems};
}

int AddCards(Transaction& db, const std::string& player, const std::string& skinId, int cards) {
    Require(cards >= 0, INVALID_REQUEST, "the number of cards is negative");
    // A skin that the player does not own yet starts from a fresh entry with this id, and is
    // written even when `cards` is 0.
    OwnedSkin skin = ReadSkin(db, player, skinId).value_or(OwnedSkin{skinId});
    skin.cards = Changed(skin.cards, cards);
    WriteSkin(db, player, skin);
    return skin.cards;
}

// Removes the entry as it reads it, so that what remains in the map is what no one asked for. A
// missing key counts as no change.
int Take(CountMap& amounts, const char* key) {
    const auto entry = amounts.extract(key);
    return entry ? entry.mapped() : 0;
}

}  // namespace

void TakeCoins(Transaction& db, const std::string& player, int coins) {
    Require(coins >= 0, INVALID_REQUEST, "the amount is negative");
    ChangeWallet(db, player, -coins, 0);
}

CountMap MoveCurrencies(Transaction& db, const std::string& player, const CountMap& changes) {
    CountMap rest = changes;
    const int coins = Take(rest, backend::COIN_KEY);
    const int gems = Take(rest, backend::GEM_KEY);
    // Checked before the wallet is touched. A key left over here is neither coins nor gems.
    Require(rest.empty(), INVALID_REQUEST, "only coins and gems move with user data");
    const Wallet wallet = ChangeWallet(db, player, coins, gems);
    return {{backend::COIN_KEY, wallet.coins}, {backend::GEM_KEY, wallet.gems}};
}

backend::Inventory ReadInventory(Transaction& db, const std::string& player) {
    const Wallet wallet = ReadWallet(db, player);
    backend::Inventory inventory{{{backend::COIN_CURRENCY, wallet.coins}, {backend::GEM_CURRENCY, wallet.gems}}, {}};
    for (const OwnedSkin& skin : ReadSkins(db, player)) {
        inventory.items.push_back(
            {skin.id,
             {{backend::LEVEL_KEY, std::to_string(skin.level)}, {backend::CARDS_KEY, std::to_string(skin.cards)}}});
    }
    return inventory;
}

backend::Balance AddCurrency(Transaction& db, const std::string& player, const backend::AddCurrency& call) {
    return ChangeCurrency(db, player, call, +1);
}

backend::Balance SubtractCurrency(Transaction& db, const std::string& player, const backend::SubtractCurrency& call) {
    return ChangeCurrency(db, player, call, -1);
}

backend::Amounts AddSkin(Transaction& db, const std::string& player, const backend::AddSkin& grant,
                         const Catalog& catalog) {
    // A grant mixes currency keys and skin ids in one map. They are split because MoveCurrencies
    // refuses skin ids, and a currency key left among the cards would be looked up as a skin.
    CountMap cards = grant.amounts;
    CountMap currencies;
    for (const char* key : {backend::COIN_KEY, backend::GEM_KEY}) {
        if (auto entry = cards.extract(key)) currencies.insert(std::move(entry));
    }
    // The totals start with both coins and gems, even when the grant names neither. Currency
    // changes may be negative here, while AddCards refuses a negative count.
    CountMap totals = MoveCurrencies(db, player, currencies);
    for (const auto& [skinId, count] : cards) {
        // By now the wallet and earlier skins may be written, so an unknown skin relies on the
        // rollback.
        Require(catalog.HasSkin(skinId), INVALID_REQUEST, "the catalog has no such skin");
        totals[skinId] = AddCards(db, player, skinId, count);
    }
    return {totals};
}

backend::UpgradedSkin UpgradeSkin(Transaction& db, const std::string& player, const backend::UpgradeSkin& upgrade) {
    Require(upgrade.cost >= 0 && upgrade.useCount >= 0, INVALID_REQUEST, "the price is negative");
    std::optional<OwnedSkin> skin = ReadSkin(db, player, upgrade.id);
    Require(skin.has_value(), INVALID_REQUEST, "the player does not own that skin");
    // The call names the level it upgrades from. Once a skin has gone from 3 to 4, another upgrade
    // from 3 is refused instead of being charged for the next level.
    Require(skin->level == upgrade.level, SKIN_LEVEL_CHANGED, "the skin is at another level");
    skin->cards = Changed(skin->cards, -upgrade.useCount);
    skin->level = Changed(skin->level, 1);
    WriteSkin(db, player, *skin);
    // The coins are taken last, so a player who is short of them is refused after the skin was
    // written, and the rollback restores it.
    return {skin->id, skin->cards, skin->level, ChangeWallet(db, player, -upgrade.cost, 0).coins};
}

}  // namespace brimbo::server
