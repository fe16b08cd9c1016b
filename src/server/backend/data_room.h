#pragma once

#include "server/backend/backend_limits.h"
#include "server/store/transaction.h"

// Whether a player's user data and the answers kept for its operation ids may grow. The answers give way first: the
// oldest are forgotten to make room, as the newest are the ones a game may still retry.
namespace brimbo::server {

/// Forgets the player's oldest answers beyond the ids that it may keep, and as many more as its data goes past what it
/// may keep: all but its newest `keptAtLeast`, unless those alone go past it, and then all but the newest `keep`.
void MakeRoom(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now, int64_t keep);

/// Makes room beside the player's newest `keptAtLeast` answers, then refuses, as Refusal, when the player's data is
/// still past what it may keep: NEWCOMERS_FULL for a
/// newcomer when the newcomers' share or the ceiling is met, with the wait until the oldest newcomer leaves the
/// share; else STORAGE_FULL.
void RequireRoom(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now);

/// Makes established the newcomers whose time is up, a few at a time.
void GraduateDue(Transaction& db, const BackendLimits& limits, int64_t now);

/// Refuses a new account, as NEWCOMERS_FULL, unless the newcomers' share has room for one more newcomer. Graduate
/// first, in a transaction of its own, as the refusal undoes its transaction.
void RequireRoomForNewcomer(Transaction& db, const BackendLimits& limits, int64_t now);

}  // namespace brimbo::server
