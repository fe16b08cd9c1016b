// What the game sent that must not be lost with it: a match's result with what it pays, and the reward of a video
// watched on the result screen or in the lobby. Each is written to a local file, "outbox.dat", under its operation id
// before it is sent, and leaves the file once the backend has it. What a game left there when it quit or was killed is
// sent again at its next start, under the same id, so the backend carries it out once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/shared_types.h"
#include "services/kept_journal.h"

namespace brimbo {

enum class POSTING_KIND { MATCH_RESULT = 0, GRANT = 1 };

struct Posting {
    std::string player;
    std::string operation;
    POSTING_KIND kind = POSTING_KIND::MATCH_RESULT;

    // A match's result, booked as AddGameResult books it.
    bool win = false;
    int points = 0;
    int league = 0;
    /// As sent: the entries of the user data at version `basedOn`, where the backend had `base`.
    std::map<std::string, std::string> entries;
    std::map<std::string, std::string> base;
    int64_t basedOn = 0;
    std::map<std::string, int> currencies;

    // A grant of coins or gems.
    COIN_TYPE type = COIN_TYPE::DEFAULT;
    int amount = 0;

    bool SameAs(const Posting& other) const { return player == other.player && operation == other.operation; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Posting, player, operation, kind, win, points, league, entries, base,
                                                basedOn, currencies, type, amount)

inline const KeptJournal<Posting> OUTBOX_FILE("outbox.dat");

}  // namespace brimbo
