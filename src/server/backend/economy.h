#pragma once

#include "protocol/backend/economy_calls.h"
#include "server/backend/catalog.h"
#include "server/store/transaction.h"

// The rules for coins, gems and cards. The game rolls and prices its own rewards; the server sees to it that nothing
// goes below zero or overflows. Each of these throws Refusal.
namespace brimbo::server {

backend::Inventory ReadInventory(Transaction& db, const std::string& player);

/// Takes that many coins, or throws Refusal when the player has fewer.
void TakeCoins(Transaction& db, const std::string& player, int coins);
/// Changes by COIN_KEY and GEM_KEY, which may be negative; answers the new totals under the same keys.
CountMap MoveCurrencies(Transaction& db, const std::string& player, const CountMap& changes);

backend::Balance AddCurrency(Transaction& db, const std::string& player, const backend::AddCurrency& call);
backend::Balance SubtractCurrency(Transaction& db, const std::string& player, const backend::SubtractCurrency& call);

backend::Amounts AddSkin(Transaction& db, const std::string& player, const backend::AddSkin& grant,
                         const Catalog& catalog);
backend::UpgradedSkin UpgradeSkin(Transaction& db, const std::string& player, const backend::UpgradeSkin& upgrade);

}  // namespace brimbo::server
