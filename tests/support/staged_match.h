#pragma once

#include "match/ball/ball.h"
#include "match/player/player.h"
#include "scenario/match/match_venue.h"

namespace brimbo {

/// A real match just after its kick-off, with everybody standing still and open to hits, for a test to arrange.
/// The computer players' trees are stopped, and the ball lies in a corner out of everybody's way.
class StagedMatch {
public:
    explicit StagedMatch(const MatchSetup& setup = {});

    /// Puts the character there, on the ground, facing along `facing`.
    static void Place(Player& player, Vec3 position, Vec3 facing = Axis::RIGHT);
    void Give(Player& player) const { ball.Keeping(player.PlayerID()); }
    /// Lets that computer player think again.
    static void Wake(Player& player);
    /// Stops it thinking.
    static void Rest(Player& player);
    /// Steers the character for that long, and gives the distance that it covered.
    static float Steer(Player& player, Vec3 direction, float seconds);
    /// Plays on until it has that status; false when the time passes first.
    static bool Reaches(const Player& player, PLAYER_STATUS status, float seconds = 2);
    /// That side scores, and the match goes on to the next whistle.
    void ScoreAndRestart(TEAM_TYPE scorer) const;

    MatchVenue venue;
    Ball& ball;
    // HOME, attacking +x.
    Player& human;
    Player& partner;
    // AWAY. Both are made shootdolls in all but looks, so that no skill of theirs gets in the way.
    Player& rival;
    Player& secondRival;
};

}  // namespace brimbo
