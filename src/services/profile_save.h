// A save of the profile is a change of the user data at the version that this game last read or saved. When another
// game on the same account saved first, the backend refuses it as stale; the data is then read again, the player's
// change made again on what the other game saved, and the save sent again, without a word to the player. So two games
// on one account never write over each other, and never buy one thing twice.
#pragma once

#include <optional>

#include "foundation/popups/backend_step.h"
#include "foundation/profile/user_manager.h"
#include "protocol/backend/wire_fields.h"
#include "services/outbox/outbox_file.h"
#include "services/server_manager.h"

namespace brimbo {

/// What the player did to the profile, and the coins or gems that move with it in the same call.
struct ProfileChange {
    using Send = std::function<void(const TextMap& entries, int64_t basedOn, ServerSaveCallback saved)>;

    ProfileGroups groups;
    /// Makes the change, or answers false when it no longer can, having been made on another game of the account.
    /// Without it the change is in the profile already, and is made again value by value (see MergedValue).
    std::function<bool()> apply;
    /// Takes back what `apply` did, before the data is read again.
    std::function<void()> undo;
    ServerManager::Cards currencies;  ///< COIN_KEY and GEM_KEY: a price is negative, a reward positive
    /// The text key that tells the player when `apply` answers false. Empty: what the other game did is as good, and
    /// the step has succeeded without a word.
    std::string gone;
    /// For a change that the profile shows only once it is saved: the entries to send, with the change made in them
    /// and not in the profile. `saved` then makes it there. Without it, the groups as `apply` left them.
    std::function<TextMap()> entries;
    /// Runs once the backend has the save, before the step is answered.
    std::function<void()> saved;
    /// Sends the entries with whatever else the change moves. Without it, ServerManager::SaveData with `currencies`.
    Send send;
    /// For a change that must not be lost with the game: how to make it again. It goes to the outbox with what is
    /// sent, before each send, and leaves it once the backend has it or it is no longer to be had.
    std::optional<Posting> outbox;
};

/// The first attempt makes the change, and a retry sends the same again, under the same operation id; but a retry
/// after a stale refusal makes it again on the data read afresh. A price that the player can no longer pay undoes it
/// and says so. Both of those answer true, as there is nothing left to retry.
BackendStep::Request SaveChange(ProfileChange change);

/// The change that an earlier life of the game made and sent as `sent`, sent again as it was.
BackendStep::Request ResendChange(ProfileChange change, const Posting& sent);

}  // namespace brimbo
