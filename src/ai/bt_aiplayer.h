/*
 * Holds the nodes of the computer player's decision tree as plain members, so they live as long as
 * the component and the links between them need no ownership of their own. Init links them,
 * StartBT runs the task that ticks them and StopBT ends it. Timers and remembered targets sit
 * inside the nodes, so they outlast a stop and a restart.
 */
#pragma once

#include "ai/bt_base.h"
#include "ai/nodes/actions.h"
#include "ai/nodes/conditions.h"
#include "ai/nodes/gates.h"
#include "ai/nodes/positions.h"
#include "ai/nodes/targets.h"

namespace brimbo {

/// The mind of every partner and computer opponent. It ticks at the end of each frame until the result screen opens.
/// Template field: `player`, the character that it drives.
class BT_AIPLAYER final : public BT_Base {
public:
    static void Describe(Schema& schema);

    void Init() override;
    void StartBT() override;
    void StopBT() override { _process.Stop(); }

private:
    Task BehaviorProcess() override;

    Node& WaitBranch();
    Node& GoalBranch();
    Node& FreeBallBranch();
    Node& OwnBallBranch();
    Node& TeamBallBranch();
    Node& EnemyBallBranch();

    // When this is empty, the task ends at its first check without a tick.
    Ref<Player> _player;
    TaskHandle _process;

    // Its children are the six branches below, in order of priority.
    Selector _root;

    WaitPlay _waitPlay;
    RandomMove _waitRandomMove;
    MoveAction _waitMove;

    GoalInPlay _goalInPlay;
    Selector _goalMainSel;
    Sequence _celebrationSeq;
    CelebrationCondition _celebrationCdt;
    // Separate from _waitRandomMove, so each branch keeps its own roaming timer.
    RandomMove _goalRandomMove;
    MoveAction _celebrationMove;
    TargetCelebration _targetCelebration;
    MoveAction _goalTargetMove;

    BallEmpty _ballEmpty;
    Selector _emptyMainSel;
    Sequence _emptyClosetSeq;
    ClosetBallCondition _closetBallCdt;
    TargetBall _targetBall;
    MoveAction _emptyBallMove;
    // Reached when the teammate is at least as near the ball, or during a skill kick.
    Selector _emptyFarSel;
    Sequence _emptyAtMoveSeq;
    AttackBallCondition _attackBallCdt;
    FindAttackPos _findAttackPos;
    // Belongs to the free-ball branch in spite of its name: it runs to the spot that
    // _findAttackPos picked.
    MoveAction _enemyAttPosMove;
    TargetEnemy _targetEnemy;
    Selector _emptyEnemySel;
    Sequence _emptyAttackSeq;
    PunchDistCondition _punchDistCdt;
    PunchAction _punchAction;
    // RandomSelector goes by position: the move must be linked first and the tackle second.
    RandomSelector _emptyRanSel;
    MoveAction _emptyAttMove;
    TackleAction _tackleAction;

    BallMine _ballMine;
    Selector _mineMainSel;
    Sequence _shootSeq;
    CheckShootScore _checkShootScore;
    // Child of _checkShootScore, which inverts its answer.
    RequestPassCondition _shootRequestPassCon;
    ShootAction _shootAction;
    SetPassPos _setPassPos;
    Sequence _passSeq;
    Selector _passSel;
    RequestPassCondition _passRequestPassCon;
    PassScoreCondition _passScoreCon;
    PassAction _passAction;
    FindDribblePos _findDribblePos;
    MoveAction _dribbleMove;

    BallTeam _ballTeam;
    FindAttackPos _teamFindAttPos;
    MoveAction _teamAttPosMove;

    BallEnemy _ballEnemy;
    Selector _enemyMainSel;
    Sequence _enemyClosetSeq;
    ClosetBallCondition _enemyClosetCdt;
    TargetDribbler _targetDribbler;
    // Shared by _targetDribbler and _enemyTarget.
    Selector _enemyAttSel;
    Sequence _enemyAttSeq;
    PunchDistCondition _enemyPunchDist;
    PunchAction _enemyPunch;
    RandomSelector _enemyRanSel;
    MoveAction _enemyMoveTarget;
    TackleAction _enemyTackle;
    Selector _enemyDefSel;
    Sequence _enemyDefSeq;
    DeffenceBallCondition _enemyDefBallCdt;
    // Keeps its own aiming error and remembered opponent, apart from those of _targetEnemy.
    TargetEnemy _enemyTarget;
    FindDeffencePos _findDeffencePos;
    MoveAction _enemyDefPosMove;
};

}  // namespace brimbo
