#pragma once

namespace brimbo {

/// The keys of a room's custom properties. Every value is an integer.
struct RoomProperties {
    static constexpr const char* GAME_TYPE = "gt";
    static constexpr const char* MATCHING_LEVEL = "ml";
    static constexpr const char* HOME_TEAM = "ht";  ///< 1 once a human has claimed the home side.
    static constexpr const char* AWAY_TEAM = "at";  ///< 1 once a human has claimed the away side.
    static constexpr const char* HOME_GOAL = "hg";  ///< Only the master writes the goal counts.
    static constexpr const char* AWAY_GOAL = "ag";
};

/// The keys of a room player's custom properties. The two skin ids are texts, the rest integers.
struct PlayerProperties {
    static constexpr const char* TEAM = "t";
    static constexpr const char* SKIN = "sk";
    static constexpr const char* AI_SKIN = "ask";
    static constexpr const char* MY_LEVEL = "mylv";
    static constexpr const char* AI_LEVEL = "ailv";
    static constexpr const char* UP_LEVEL = "uplv";  ///< The staff's bonus, added to both levels.
};

}  // namespace brimbo
