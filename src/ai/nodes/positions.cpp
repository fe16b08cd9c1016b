/*
 * Chooses where on the pitch grid the character should go, writes the spot as its target position
 * and then runs the child, which does the moving. Support and dribbling score the candidate
 * regions and take the best, while defending derives one region straight from the ball's row and
 * column. If the region to start from is missing, the old target stays and the child still runs.
 */
#include "ai/nodes/positions.h"

#include <span>

#include "ai/nodes/situation.h"
#include "match/pitch/markers.h"
#include "match/pitch/pitch_util.h"

namespace brimbo {
namespace {

constexpr REGION_HEIGHT WING_ROWS[] = {REGION_HEIGHT::TOP, REGION_HEIGHT::BOT};
constexpr REGION_HEIGHT MIDDLE_ROWS[] = {REGION_HEIGHT::TOP_MID, REGION_HEIGHT::MID, REGION_HEIGHT::BOT_MID};
// Offsets to the previous, same and next row or column.
constexpr int NEIGHBOURS[] = {-1, 0, 1};

// Applied to a sum of squared distances: a spot ahead with 50 becomes 200 and beats one behind
// with 199.
constexpr float FORWARD_SUPPORT_BONUS = 4;
constexpr float FORWARD_DRIBBLE_BONUS = 1.5f;
/// A region nearer than this, squared, has been reached and is no place to head for.
constexpr float REACHED = 2;

/// The grid lookup clamps what falls off its edge.
template <class Index>
Index Shifted(Index index, int by) {
    return static_cast<Index>(static_cast<int>(index) + by);
}

/// The two columns in front of the goal that `defender` guards.
bool IsNearGoalOf(TEAM_TYPE defender, REGION_WIDTH column) {
    // Relies on the REGION_WIDTH values rising from the home end to the away end.
    return defender == TEAM_TYPE::HOME ? column <= REGION_WIDTH::HOME_DEF : column >= REGION_WIDTH::AWAY_DEF;
}

bool IsWing(REGION_HEIGHT row) {
    return row == REGION_HEIGHT::TOP || row == REGION_HEIGHT::BOT;
}

std::span<const REGION_HEIGHT> SupportRows(TEAM_TYPE team, const MoveRegion& teammateRegion) {
    // Near the opponent's goal the middle rows win even if the teammate is not on a wing. The
    // returned span views constant arrays, so it stays valid after the call.
    if (IsNearGoalOf(Opponent(team), teammateRegion.Width()) || IsWing(teammateRegion.Height())) return MIDDLE_ROWS;
    return WING_ROWS;
}

float SupportScore(const Player& p, Vec3 spot) {
    float score = 0;
    for (const Player* other : ObjectManager::GetPlayerList()) {
        // Only opponents count, so the teammate's own place does not lower the score of a spot
        // close to it.
        if (other->Team() != p.Team()) score += SquaredLength(other->Position() - spot);
    }
    return IsAhead(p, spot) ? score * FORWARD_SUPPORT_BONUS : score;
}

REGION_WIDTH GuardColumn(TEAM_TYPE team, REGION_WIDTH ballColumn) {
    const bool onTheLine = IsNearGoalOf(team, ballColumn);
    // With the ball in the two columns by its own goal, the guard drops back to the goal column;
    // otherwise it stands one column further out.
    if (team == TEAM_TYPE::HOME) return onTheLine ? REGION_WIDTH::HOME_GOAL : REGION_WIDTH::HOME_DEF;
    return onTheLine ? REGION_WIDTH::AWAY_GOAL : REGION_WIDTH::AWAY_DEF;
}

REGION_HEIGHT GuardRow(REGION_HEIGHT ballRow) {
    // The guard stays one row inside the ball's wing, so a ball at TOP is met from TOP_MID.
    if (!IsWing(ballRow)) return REGION_HEIGHT::MID;
    return ballRow == REGION_HEIGHT::TOP ? REGION_HEIGHT::TOP_MID : REGION_HEIGHT::BOT_MID;
}

void PlayCarryingSkill(Player& p) {
    const bool flies = p.Skill() == SKILL::LEVITATION || p.Skill() == SKILL::AIR_DASH;
    if (!flies && p.Skill() != SKILL::DOUBLE_JUMP) return;
    // Chance only matters for the take-off. Once in the air the move goes on in each tick for
    // which the skill can be paid.
    if (!(p.Jump() || Chance(WHIM_PERCENT)) || !p.CanAffordSkill()) return;

    if (flies && IsHighEnoughForSkill(p) && !p.JumpDash()) {
        p.DashOn();
    } else if (flies || IsHighEnoughForSkill(p) || p.IsGrounded()) {
        // A double jumper gets here from the ground or from above AIR_SKILL_HEIGHT, and between
        // the two it waits. A flier also jumps on the way up, to gain the height for its dash.
        p.JumpAction();
    }
}

}  // namespace

bool FindAttackPos::Run(Player& p) {
    const Player* teammate = Teammate(p);
    if (teammate && teammate->PlayRegion()) {
        Search(p, *teammate->PlayRegion());
        if (_targetRegion) p.TargetPos(_targetRegion->Position());
    }
    return Decorater::Run(p);
}

void FindAttackPos::Search(const Player& p, const MoveRegion& teammateRegion) {
    // Starts from the last choice, so that region is kept when no candidate scores above zero.
    MoveRegion* best = _targetRegion;
    float maxScore = 0;
    for (const int step : NEIGHBOURS) {
        for (const REGION_HEIGHT row : SupportRows(p.Team(), teammateRegion)) {
            MoveRegion* region = ObjectManager::GetMoveRegion(row, Shifted(teammateRegion.Width(), step));
            const float score = region ? SupportScore(p, region->Position()) : 0;
            // Only a strictly better score replaces the best, so the first of equal regions wins.
            // This also drops a missing region, which scores 0.
            if (score <= maxScore) continue;
            best = region;
            maxScore = score;
        }
    }
    _targetRegion = best;
}

bool FindDeffencePos::Run(Player& p) {
    if (const MoveRegion* ball = TheBall().PlayRegion()) {
        // For the home side, a ball in midfield on the TOP row gives the region at TOP_MID and
        // HOME_DEF.
        const MoveRegion* post =
            ObjectManager::GetMoveRegion(GuardRow(ball->Height()), GuardColumn(p.Team(), ball->Width()));
        if (post) p.TargetPos(post->Position());
    }
    return Decorater::Run(p);
}

bool FindDribblePos::Run(Player& p) {
    // In an air dash the grid is ignored and the character flies straight at the goal.
    if (p.JumpDash()) {
        p.TargetPos(TargetGoalPosition(p));
    } else if (p.PlayRegion()) {
        p.TargetPos(Search(p, *p.PlayRegion()));
    }
    // Comes after the target is set and before the child, so a jump or dash started here is
    // steered in the same tick.
    PlayCarryingSkill(p);
    return Decorater::Run(p);
}

// Boxed in on every side, the character makes for the centre spot.
Vec3 FindDribblePos::Search(const Player& p, const MoveRegion& ownRegion) {
    const Vec3 goal = TargetGoalPosition(p);
    Vec3 best;
    float maxScore = 0;
    for (const int down : NEIGHBOURS) {
        for (const int across : NEIGHBOURS) {
            if (down == 0 && across == 0) continue;
            const MoveRegion* region =
                ObjectManager::GetMoveRegion(Shifted(ownRegion.Height(), down), Shifted(ownRegion.Width(), across));
            const float score = region ? Score(p, region->Position(), goal) : 0;
            // A missing region scores 0 and is dropped here, so the pointer is valid below.
            if (score <= maxScore) continue;
            best = region->Position();
            maxScore = score;
        }
    }
    return best;
}

float FindDribblePos::Score(const Player& p, Vec3 spot, Vec3 goal) {
    const Vec3 from = p.Position();
    // Zero rules a region out, because Search only accepts scores above it.
    if (SquaredLength(spot - from) < REACHED || !Util::AngleAvailable(p, from, spot, DRIBBLE_ANGLE)) return 0;

    float space = 0;
    for (const Player* other : ObjectManager::GetPlayerList()) {
        // Teammates crowd a spot as much as opponents do. Each character adds between 0 and 1:
        // 0.25 at 5 units, and the full 1 from 10 units on.
        if (other != &p) space += Clamp01(SquaredLength(other->Position() - spot) / MAX_DIST);
    }
    // The direction counts for less than one player's worth of room: a spot straight towards the
    // goal adds 1, and one at right angles to it 0.75.
    const float score = space + 1 - Angle(goal - from, spot - from) / 360;
    return IsAhead(p, spot) ? score * FORWARD_DRIBBLE_BONUS : score;
}

}  // namespace brimbo
