#include "server/backend/data_room.h"

#include <algorithm>

#include "server/backend/refusal.h"
#include "server/store/data_use.h"
#include "server/store/operations.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

// How far the player's data goes past what it may keep; 0 or less when it fits. Newcomers meet their own bound and
// their share first, so that the ceiling never stands in an established player's way; and an established player
// keeps a small allowance even beyond it.
int64_t Excess(const DataUse& use, const BackendLimits& limits) {
    if (use.newcomer) {
        return std::max({use.player - limits.newcomerBytes, use.newcomers - limits.newcomerDataBytes,
                         use.all - limits.userDataBytes});
    }
    return std::min(use.all - limits.userDataBytes, use.player - limits.allowanceBytes);
}

int64_t SecondsUp(int64_t ticks) {
    return std::max<int64_t>(1, (ticks + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND);
}

// The share frees as its oldest newcomers become established; past the ceiling only the operator can make room.
[[noreturn]] void RefuseNewcomer(Transaction& db, const DataUse& use, const BackendLimits& limits, int64_t now) {
    std::optional<int64_t> wait;
    const std::optional<int64_t> oldest = OldestNewcomer(db);
    if (use.all + limits.newcomerBytes <= limits.userDataBytes && oldest) {
        wait = SecondsUp(*oldest + limits.newcomerTicks - now);
    }
    throw Refusal(NEWCOMERS_FULL, "the server has no room for the data of more new players", wait);
}

}  // namespace

void GraduateDue(Transaction& db, const BackendLimits& limits, int64_t now) {
    GraduateNewcomers(db, now - limits.newcomerTicks, limits.graduatesPerSave);
}

namespace {

// The player's use once the newcomers whose time is up are established and its ids are within their count.
DataUse UseWithinIds(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now) {
    GraduateDue(db, limits, now);
    const DataUse use = ReadDataUse(db, player);
    if (use.answers <= limits.operationsPerAccount) return use;
    ForgetIdsBeyond(db, player, use.answers, limits.operationsPerAccount);
    return ReadDataUse(db, player);
}

}  // namespace

// Its ids are kept within their count first. A sixteenth of the player's data more than the excess is cleared, so
// that a player at its bound pays for finding its oldest answers once in some twenty calls rather than at each; but
// that much more only from beyond its newest few.
void MakeRoom(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now, int64_t keep) {
    const DataUse use = UseWithinIds(db, player, limits, now);
    const int64_t excess = Excess(use, limits);
    if (excess <= 0) return;
    const int64_t atLeast = std::max(keep, limits.operations.keptAtLeast);
    const int64_t forgotten = ForgetOldestAnswers(db, player, excess + use.player / 16, atLeast);
    if (forgotten < excess && keep < atLeast) ForgetOldestAnswers(db, player, excess - forgotten, keep);
}

void RequireRoom(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now) {
    MakeRoom(db, player, limits, now, limits.operations.keptAtLeast);
    const DataUse use = ReadDataUse(db, player);
    if (Excess(use, limits) <= 0) return;
    if (use.newcomer && use.player <= limits.newcomerBytes) RefuseNewcomer(db, use, limits, now);
    throw Refusal(STORAGE_FULL, "the server has no room for more of this player's data");
}

void RequireRoomForNewcomer(Transaction& db, const BackendLimits& limits, int64_t now) {
    const DataUse use = ReadDataUse(db, std::nullopt);
    const bool fits = use.newcomers + limits.newcomerBytes <= limits.newcomerDataBytes &&
                      use.all + limits.newcomerBytes <= limits.userDataBytes;
    if (!fits) RefuseNewcomer(db, use, limits, now);
}

}  // namespace brimbo::server
