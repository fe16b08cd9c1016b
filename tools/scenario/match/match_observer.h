#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "match/match_types.h"

namespace brimbo {

class Ball;
class Player;

/// From a whistle until the next goal or the end.
bool IsPlayOn();

/// What happened in a match, as far as it can be told from the stands.
struct MatchFacts {
    /// Of every position, status and gauge in every frame.
    uint64_t stateHash = 0;
    /// What must never happen, each with its time and its place.
    std::vector<std::string> incidents;
    /// Seconds of play for which the ball lay free at a stretch, and for which one character kept it.
    float longestUntouched = 0;
    float longestHeld = 0;

    int shots = 0;  ///< Passes included.
    int knockDowns = 0;
    int turnovers = 0;      ///< The other side got the ball, kick-offs aside.
    float playSeconds = 0;  ///< Without celebrations and line-ups.
    bool burningTime = false;
    bool injuryTime = false;
    std::set<std::string> skillsPlayed;  ///< By skin id.
    std::set<std::string> itemsTaken;    ///< By name.
};

/// Watches a match without touching it.
class MatchObserver {
public:
    /// The longest that the ball may lie untouched.
    static constexpr float IDLE_BALL_SECONDS = 10;

    /// Call after each frame.
    void Observe();
    const MatchFacts& Facts() const { return _facts; }

private:
    /// A character as it was a frame ago.
    struct Memory {
        PLAYER_STATUS status = PLAYER_STATUS::IDLE;
        int gauge = 0;
        bool dashing = false;
        bool armed = false;
        bool outside = false;
        float secondsInAction = 0;
    };

    void WatchBall(const Ball& ball);
    void WatchPossession(const Ball& ball);
    void WatchCharacter(const Player& player, Memory& before);
    void WatchActionTime(const Player& player, Memory& before);
    static bool PlaysSkill(const Player& player, const Memory& before);
    void Report(std::string_view what, const Component& who);
    void Hash(uint32_t word);
    void Hash(Vec3 position);

    MatchFacts _facts;
    std::map<int, Memory> _characters;
    int _holder = 0;
    float _holderSeconds = 0;
    std::optional<TEAM_TYPE> _sideInPossession;
    bool _ballOutside = false;
    bool _ballShot = false;
};

}  // namespace brimbo
