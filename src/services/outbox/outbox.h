// The requests that go by way of the outbox (see outbox_file.h), and their sending again at the next start.
#pragma once

#include "foundation/popups/backend_step.h"
#include "services/outbox/outbox_file.h"
#include "services/profile_save.h"

namespace brimbo::Outbox {

/// The booking of a match's result, `win`, `points` and `league` as AddGameResult takes them, saved with the coins
/// in `currencies`. When another game on the account saved first, it is booked again on what that game saved.
ProfileChange MatchResult(bool win, int points, int league, ServerManager::Cards currencies);

/// Coins or gems paid for what the player did, such as a video watched to its end. `posted` runs once, right after
/// the grant is first written to the outbox: from then on it is paid, now or at a next start, so what counts it
/// counts it there, and a retry counts nothing more.
BackendStep::Request Grant(COIN_TYPE type, int amount, UICallback posted = {});

/// Sends again all that this player left in the outbox, one after the other, each retried until the backend has it;
/// then `onDone`.
void Resume(UICallback onDone);

}  // namespace brimbo::Outbox
