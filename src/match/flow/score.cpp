/*
 * Reads the score from the room's properties and derives from it which side gets burning time. A
 * side qualifies by its deficit in the closing seconds or by the goals it has conceded in a row.
 */
#include "match/flow/score.h"

#include <algorithm>

#include "match/flow/room_properties.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

constexpr int BURNING_DEFICIT = 3;
constexpr int BURNING_RUN = 3;
/// Far above any real count. It keeps the sums safe whatever a peer has written.
constexpr int MAX_GOALS = 999;

int GoalsUnder(const char* key) {
    return std::clamp(RoomClient::CurrentRoom().Properties().Int(key), 0, MAX_GOALS);
}

}  // namespace

Score Score::OfRoom() {
    return {GoalsUnder(RoomProperties::HOME_GOAL), GoalsUnder(RoomProperties::AWAY_GOAL)};
}

void GoalRun::Add(TEAM_TYPE scorer) {
    // A goal extends the scorer's run and ends the other's: home, home, away leaves 0 and 1.
    _continuousHome = scorer == TEAM_TYPE::HOME ? _continuousHome + 1 : 0;
    _continuousAway = scorer == TEAM_TYPE::AWAY ? _continuousAway + 1 : 0;
}

std::optional<TEAM_TYPE> SideFarBehind(Score score) {
    if (score.home >= score.away + BURNING_DEFICIT) return TEAM_TYPE::AWAY;
    if (score.away >= score.home + BURNING_DEFICIT) return TEAM_TYPE::HOME;
    return std::nullopt;
}

std::optional<TEAM_TYPE> SideToBurn(Score score, GoalRun run, bool closingSeconds) {
    // The deficit outranks a run, so at 2-5 home burns even if it has just scored three in a row.
    if (const auto behind = SideFarBehind(score); behind && closingSeconds) return behind;
    // Equality, not "at least": a fourth goal in a row does not grant burning time again.
    if (run._continuousHome == BURNING_RUN) return TEAM_TYPE::AWAY;
    if (run._continuousAway == BURNING_RUN) return TEAM_TYPE::HOME;
    return std::nullopt;
}

}  // namespace brimbo
