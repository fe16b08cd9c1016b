// One press of a skin's Upgrade, as a step that BackendStep runs. The price and the cards are those of the level that
// this game has; the backend takes them only while the skin is still at that level, and while the player has the
// coins. When another game on the account upgraded it first, or spent the coins, the backend refuses and keeps
// nothing, and a retry of the same would be refused for ever: so the inventory is read again, and the step ends
// there, telling how.
#pragma once

#include <memory>

#include "foundation/popups/backend_step.h"
#include "foundation/profile/user_skin_data.h"

namespace brimbo {

enum class UPGRADE_END {
    BOUGHT,
    BOUGHT_ELSEWHERE,  ///< the skin is at or past the level meant, and this game paid nothing
    CHANGED,           ///< the skin is at another level, still below the one meant, and this game paid nothing
    SHORT,             ///< the player no longer has the coins, another game having spent them, and paid nothing
};

/// The next level of `skin` for `need` cards and `cost` coins. Once it has succeeded, `end` says how.
BackendStep::Request UpgradeStep(const UserSkinData& skin, int need, int cost, std::shared_ptr<UPGRADE_END> end);

}  // namespace brimbo
