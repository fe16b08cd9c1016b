// What the game sent that must not be lost with it: a match's result with what it pays, and the reward of a video
// watched on the result screen. Each is written to a local file, "outbox.dat", under its operation id before it is
// sent, and leaves the file once the backend has it. What a game left there when it quit or was killed is sent again
// at its next start, under the same id, so the backend carries it out once. The file goes when it is empty; it is
// kept twice (Util::WriteKeptFile), as the handover journal is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/shared_types.h"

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

namespace OutboxFile {

inline constexpr const char* FILE_NAME = "outbox.dat";

/// Oldest first; empty when the file and its copy are missing or damaged.
std::vector<Posting> Read();
/// True when something is there and neither the file nor its copy can be read.
bool IsDamaged();
/// Moves the damaged file aside, where it is kept for the player to show, and starts an empty one.
void SetAside();
/// Replaces the posting of the same player and operation, or adds it at the end.
void Write(const Posting& posting);
void Remove(const Posting& posting);

}  // namespace OutboxFile
}  // namespace brimbo
