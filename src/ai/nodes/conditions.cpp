/*
 * Answers the yes or no questions by which sequences and selectors choose. The punch and pass
 * tests measure to the character's target position, so a node that sets it must run first. Several
 * tests fail during a skill kick, which lets the tree fall through to the action that steers it.
 */
#include "ai/nodes/conditions.h"

#include "ai/nodes/situation.h"
#include "match/pitch/goal.h"
#include "match/pitch/pitch_util.h"

namespace brimbo {
namespace {

// Rolled in each tick, and in percent: 0.7 means 7 chances in 1000.
constexpr float EMOJI_PERCENT = 0.7f;
constexpr int FIRST_HAPPY_EMOJI = 1;
constexpr int FIRST_SAD_EMOJI = 3;
// One past the last: a happy draw gives 1 or 2, a sad one 3 to 6.
constexpr int EMOJI_END = 7;

constexpr float PUNCH_REACH = 2;
constexpr float DANGER_RADIUS = 5;

struct Lane {
    float angle;
    float score;
};
// The scores of all free lanes add up: free at 20 and 50 degrees only earns 5 + 10 = 15, and free
// at all four earns 50.
constexpr Lane PASS_LANES[] = {{PassScoreCondition::PASS_ANGLE, 5}, {50, 10}, {100, 15}, {150, 20}};
constexpr float SCORE_PER_SQUARED_UNIT_OF_SPACE = 0.05f;
// An opponent 10 units from the receiver adds 5, and the cap is reached at about 22.4 units.
constexpr float MAX_SCORE_PER_OPPONENT = 25;
constexpr float CERTAIN_PASS_SCORE = 85;
constexpr float GOOD_PASS_SCORE = 70;
// A forward pass needs a raw score above 56, since 56 * 1.25 = 70.
constexpr float FORWARD_PASS_BONUS = 1.25f;

float LaneScore(const Player& p) {
    float score = 0;
    for (const Lane& lane : PASS_LANES) {
        if (Util::AngleAvailable(p, p.Position(), p.TargetPos(), lane.angle)) score += lane.score;
    }
    return score;
}

float SpaceScore(const Player& receiver) {
    float score = 0;
    for (const Player* other : ObjectManager::GetPlayerList()) {
        if (other->Team() == receiver.Team()) continue;
        score += std::min(SquaredDistance(*other, receiver) * SCORE_PER_SQUARED_UNIT_OF_SPACE, MAX_SCORE_PER_OPPONENT);
    }
    return score;
}

}  // namespace

bool CelebrationCondition::Run(Player& p) {
    const bool celebrating = p.Status() == PLAYER_STATUS::CELEBRATION;
    if (Chance(EMOJI_PERCENT)) {
        emojiID =
            celebrating ? Random::Range(FIRST_HAPPY_EMOJI, FIRST_SAD_EMOJI) : Random::Range(FIRST_SAD_EMOJI, EMOJI_END);
        p.View()->Call("RPCEmoji", Target::ALL, emojiID);
    }
    // False just for a celebrating character that is not Main, which sends it on to join its
    // teammate.
    return !celebrating || p.Main();
}

bool ClosetBallCondition::Run(Player& p) {
    if (IsJumpKicking(p)) return false;
    const Player* teammate = Teammate(p);
    // Without a teammate the character always qualifies; on an exact tie neither of the two does.
    return !teammate || SquaredDistance(p, TheBall()) < SquaredDistance(*teammate, TheBall());
}

bool AttackBallCondition::Run(Player& p) {
    // The ball's x is taken as a step from the centre line at 0, so a ball exactly on the line
    // counts for neither side.
    return !IsJumpKicking(p) && IsForward(p.Team(), TheBall().Position().x);
}

bool PunchDistCondition::Run(Player& p) {
    return !IsJumpKicking(p) && SquaredLength(p.TargetPos() - p.Position()) < PUNCH_REACH * PUNCH_REACH;
}

bool RequestPassCondition::Run(Player& p) {
    const Player* teammate = Teammate(p);
    return teammate && teammate->PassRequest();
}

bool DeffenceBallCondition::Run(Player& p) {
    const Goal* goal = ObjectManager::GetGoal(p.Team());
    return goal && SquaredDistance(*goal, TheBall()) < DANGER_RADIUS * DANGER_RADIUS;
}

bool PassScoreCondition::Run(Player& p) {
    const Player* receiver = Teammate(p);
    if (p.JumpDash() || !receiver) return false;

    _score = LaneScore(p) + SpaceScore(*receiver);
    if (_score > CERTAIN_PASS_SCORE) return true;
    if (IsAhead(p, p.TargetPos())) _score *= FORWARD_PASS_BONUS;
    return _score > GOOD_PASS_SCORE;
}

}  // namespace brimbo
