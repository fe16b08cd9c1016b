#pragma once

namespace brimbo {

/// The longest that a match keeps its room, from the hand-over at the end of the wait to the result screen, which
/// leaves the room. The room server closes a room in which a match began once this has passed, so that nobody holds a
/// place for longer than a match can take.
struct MatchLength {
    /// The shipped table's "default_game_time"; a test holds the two together.
    static constexpr double GAME_SECONDS = 120;
    /// Golden goal after a draw.
    static constexpr double INJURY_SECONDS = 30;
    /// The entry fee's call, which the game gives up on after 15 s, the scene's loading and the versus panel's count.
    static constexpr double HAND_OVER_SECONDS = 15 + 10 + 3;
    /// The clock runs on the frames' time, so frames that stall lengthen the match; a match's link gives up on a game
    /// that runs no frames for 5 s, and this is what many short stalls may add up to.
    static constexpr double STALL_SECONDS = 60;

    static constexpr double LONGEST_SECONDS = HAND_OVER_SECONDS + GAME_SECONDS + INJURY_SECONDS + STALL_SECONDS;
};

}  // namespace brimbo
