// A save of the profile is a change of the user data at the version that this game last read or saved. When another
// game on the same account saved first, the backend refuses it; the data is then read again, the player's change made
// again on what the other game saved, and the save sent again. So two games on one account never write over each
// other, and never buy one thing twice.
#pragma once

#include "foundation/popups/backend_step.h"
#include "foundation/profile/user_manager.h"
#include "services/server_manager.h"

namespace brimbo {

/// What the player did to the profile, and the coins or gems that move with it in the same call.
struct ProfileChange {
    ProfileGroups groups;
    /// Makes the change, or answers false when it no longer can, having been made on another game of the account.
    /// Without it the change is in the profile already, and is made again value by value (see MergedValue).
    std::function<bool()> apply;
    /// Takes back what `apply` did, before the data is read again.
    std::function<void()> undo;
    ServerManager::Cards currencies;  ///< COIN_KEY and GEM_KEY: a price is negative, a reward positive
    std::string gone;                 ///< the text key that tells the player when `apply` answers false
};

/// The first attempt makes the change, and a retry sends the same again. A price that the player can no longer pay
/// undoes it and says so. Both of those answer true, as there is nothing left to retry.
BackendStep::Request SaveChange(ProfileChange change);

}  // namespace brimbo
