/*
 * Turns the frames of a running match into counts, longest stretches, incidents and a hash.
 * Observe looks at the ball first and then at each player, and compares what it sees with what it
 * remembers of the frame before, so that a lasting state counts once, when it begins. It must run
 * exactly once per frame: each call adds Time::Delta to its timers and feeds the hash.
 */
#include "scenario/match/match_observer.h"

#include <fmt/core.h>

#include <bit>

#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/items/item.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

constexpr uint64_t HASH_PRIME = 0x100000001B3;
/// The watchdog strikes a frame or two after this.
constexpr float STUCK_SECONDS = Player::ANIM_TIME - 0.1f;

// The tolerance is how far a position may differ from its confined one, or lie below zero height:
// 1 for a free ball, 0.1 for a character.
bool IsOutside(Vec3 position, float tolerance) {
    return position.y < -tolerance || Distance(position, Pitch::Confine(position, 0, 0)) > tolerance;
}

bool IsAtLeisure(PLAYER_STATUS status) {
    return status == PLAYER_STATUS::IDLE || status == PLAYER_STATUS::MOVE || status == PLAYER_STATUS::CELEBRATION;
}

/// Keeps `was` up to date.
bool Begins(bool now, bool& was) {
    // The exchange must stay on the left, where it always runs. The values false, true, true,
    // false, true give two beginnings.
    return !std::exchange(was, now) && now;
}

/// Adds a frame to `seconds`.
bool Passes(float limit, float& seconds) {
    // True only on the call that crosses the limit. With a limit of 10, going from 9.99 to 10.01
    // reports, and later calls stay silent until the caller resets the seconds.
    const bool wasBelow = seconds <= limit;
    seconds += Time::Delta();
    return wasBelow && seconds > limit;
}

}  // namespace

bool IsPlayOn() {
    const Ball* ball = ObjectManager::GetBall();
    return ball && !ball->Goal() && PlayManager::GameStart() && PlayManager::MoveAvailable() &&
           !PlayManager::GetGameOver();
}

void MatchObserver::Observe() {
    // There must be a ball by now. PlayToTheEnd makes sure of it through IsRunning before each
    // call.
    WatchBall(*ObjectManager::GetBall());
    for (const Player* player : ObjectManager::GetPlayerList())
        WatchCharacter(*player, _characters[player->PlayerID()]);
    for (const Item* item : ObjectManager::GetItemList()) {
        if (item->Open()) _facts.itemsTaken.insert(item->Data()._name);
    }
    _facts.burningTime = _facts.burningTime || PlayManager::BurningTime();
    _facts.injuryTime = _facts.injuryTime || PlayManager::InjuryTime();
}

void MatchObserver::WatchBall(const Ball& ball) {
    // The hash and the shot flag come before the check for play, so they also follow celebrations
    // and line-ups.
    Hash(ball.Position());
    _facts.shots += Begins(ball.IsShot(), _ballShot);
    if (!IsPlayOn()) {
        _holderSeconds = 0;
        // An empty side equals no team, so the first holder after a kick-off makes no turnover.
        _sideInPossession.reset();
        return;
    }
    _facts.playSeconds += Time::Delta();
    WatchPossession(ball);
    // While someone holds the ball this passes false and rearms the flag, so a ball that is let go
    // outside again is reported again.
    if (Begins(ball.IsFree() && IsOutside(ball.Position(), 1), _ballOutside)) Report("left the pitch", ball);
}

void MatchObserver::WatchPossession(const Ball& ball) {
    if (std::exchange(_holder, ball.PlayerID()) != ball.PlayerID()) _holderSeconds = 0;
    // Passes stands first because it adds the frame's time, which a held ball needs as well for
    // longestHeld.
    if (Passes(IDLE_BALL_SECONDS, _holderSeconds) && ball.IsFree()) Report("lies untouched", ball);
    float& longest = ball.IsFree() ? _facts.longestUntouched : _facts.longestHeld;
    longest = std::max(longest, _holderSeconds);

    // A loose ball leaves the side as it was. A pass to the partner is therefore no turnover,
    // while a ball that one side loses and the other picks up two seconds later is one.
    if (const Player* holder = ObjectManager::GetPlayerByID(_holder)) {
        _facts.turnovers += _sideInPossession == Opponent(holder->Team());
        _sideInPossession = holder->Team();
    }
}

void MatchObserver::WatchCharacter(const Player& player, Memory& before) {
    const PLAYER_STATUS status = player.Status();
    Hash(player.Object().Position());
    // One word holds both: the status above bit 16, the dash count below it.
    Hash(static_cast<uint32_t>(status) << 16 | static_cast<uint32_t>(player.DashCount()));

    if (Begins(IsOutside(player.Object().Position(), 0.1f), before.outside)) Report("left the pitch", player);
    WatchActionTime(player, before);
    _facts.knockDowns += status == PLAYER_STATUS::SLIDING && before.status != status;
    if (PlaysSkill(player, before)) _facts.skillsPlayed.insert(player.SkinID());

    // These follow the checks above, which still need the values of the previous frame. The other
    // two fields are kept by Begins and Passes.
    before.status = status;
    before.gauge = player.DashCount();
    before.dashing = player.Dash();
    before.armed = player.Weapon() != nullptr;
}

void MatchObserver::WatchActionTime(const Player& player, Memory& before) {
    if (IsAtLeisure(player.Status())) {
        // Only a status of leisure resets the time. Going straight from one action to another
        // keeps it running.
        before.secondsInAction = 0;
    } else if (Passes(STUCK_SECONDS, before.secondsInAction)) {
        Report(fmt::format("needs the watchdog in status {}", static_cast<int>(player.Status())), player);
    }
}

// Infers a skill from its visible effect, since the observer is told of none. By default that is a
// gauge that drops during the game without a new dash: from 3 to 2, say, with no dash begun.
bool MatchObserver::PlaysSkill(const Player& player, const Memory& before) {
    const bool beginsDash = player.Dash() && !before.dashing;
    switch (player.Skill()) {
        case SKILL::NONE: return false;
        case SKILL::POWER_PUNCH: return player.Status() == PLAYER_STATUS::ATTACK && !player.Weapon();
        case SKILL::KICK_OFF_WEAPON: return player.Weapon() && !before.armed && !PlayManager::MoveAvailable();
        case SKILL::SHORT_DASH: return beginsDash;
        case SKILL::FAST_THROW: return player.Throw();
        default: return player.DashCount() < before.gauge && !beginsDash && PlayManager::GameStart();
    }
}

void MatchObserver::Report(std::string_view what, const Component& who) {
    // Anything that is not a Player is named as the ball.
    const auto* player = dynamic_cast<const Player*>(&who);
    const Vec3 at = who.Object().Position();
    _facts.incidents.push_back(fmt::format("{:.2f} s: {} {} at ({:.1f}, {:.1f}, {:.1f})", PlayManager::PlayTimer(),
                                           player ? player->SkinID() : "the ball", what, at.x, at.y, at.z));
}

void MatchObserver::Hash(uint32_t word) {
    // The multiplier is odd, so no step loses information: once two matches differ in their hash,
    // equal words afterwards never bring them together again. Overflow wraps, as the type is
    // unsigned.
    _facts.stateHash = (std::rotl(_facts.stateHash, 5) ^ word) * HASH_PRIME;
}

void MatchObserver::Hash(Vec3 position) {
    // Hashes the exact bits, so even the smallest difference in a position shows.
    for (const float value : {position.x, position.y, position.z}) Hash(std::bit_cast<uint32_t>(value));
}

}  // namespace brimbo
