#pragma once

#include "scenario/front_end.h"

namespace brimbo {

/// The parts of the road, each of which ends in the lobby.
enum class STAGE {
    SIGN_UP,
    FIRST_MATCH,
    SECOND_MATCH,
    LOBBY_REWARDS,
    MAIL,
    COUPON,
    SHOP,
    SKINS,
    STAFF,
    CELEBRATIONS,
    NICKNAME,
    END
};

/// Thrown by a player who quits the game at a failure instead of pressing OK.
struct Quit {
    STAGE stage;       ///< The one they were in.
    int deeds = 0;     ///< What they had done in it that changes their books or profile, before the failure.
    int unbanked = 0;  ///< Coins of the lobby's practice, lost with the game.

    /// Where they go on once they start again: a player who had not reached the lobby signs up again, and one who had
    /// takes what they quit at as done.
    STAGE GoOn() const { return stage == STAGE::SIGN_UP ? stage : static_cast<STAGE>(static_cast<int>(stage) + 1); }
};

struct Walking {
    STAGE from = STAGE::SIGN_UP;
    /// Of the deeds of the first stage, so many are done already: the player finds the way to the next one, and does
    /// that and those after it. A match that they quit in is over: its result, if it came, is sent from the outbox.
    int deedsDone = 0;
    /// The first stage was begun before, and what the world did for it is done: the mail sent, the coupon made.
    bool resumes = false;
    /// Coins that the practice earns again, in place of those lost with the game.
    int unbanked = 0;
    /// The game has been started on these files before. Past the sign-up, the player goes from the logo to the lobby
    /// first; and in it, they answer only what they are asked.
    bool again = false;
    /// At the first failure, throws Quit.
    bool quitAtFailure = false;
    /// Told as each stage ends.
    std::function<void(STAGE)> ended = [](STAGE) {};
};

/// A new player's first visit, from the logo through every kind of payment and purchase. They answer each popup with
/// OK, and do again what failed without the offer of a retry. Luck is fixed, so every walk earns the same.
/// Throws when they do not get through.
void WalkNewPlayerRoad(FrontEnd& game, const Walking& walking = {});

/// For the game that walks it: in Japan, where there is one more gift to collect.
SandboxOptions NewPlayerDevice();

}  // namespace brimbo
