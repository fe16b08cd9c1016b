/*
 * Wires the member nodes into a decision tree and runs it as a task, with one pass from the root
 * in each frame. Nodes talk through the character: one writes its target position, and a later one
 * in the same pass tests it or moves towards it. The root stops at the first branch that returns
 * true, so the order of the branches is part of the rules.
 */
#include "ai/bt_aiplayer.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "match/flow/play_scene.h"
#include "match/player/player.h"

namespace brimbo {

void BT_AIPLAYER::Describe(Schema& schema) {
    schema.Field("player", &BT_AIPLAYER::_player);
}

void BT_AIPLAYER::Init() {
    // The tree is linked just once, so a repeated Init only restarts the task.
    if (_root.GetChildren().empty()) {
        // Free ball comes before enemy ball because the enemy gate also lets a loose ball through.
        Link(_root, WaitBranch(), GoalBranch(), FreeBallBranch(), OwnBallBranch(), TeamBallBranch(), EnemyBallBranch());
    }
    StartBT();
}

void BT_AIPLAYER::StartBT() {
    // Without this, a repeated start could leave two tasks ticking the same nodes.
    StopBT();
    _process = StartTask(BehaviorProcess());
}

Task BT_AIPLAYER::BehaviorProcess() {
    while (_player && _root.Run(*_player) && !PlayScene::IsResultShown()) co_await Wait::EndOfFrame();
    // The branches cover every state of play, so only the result screen is a good reason to be here.
    Log::Write(PlayScene::IsResultShown() ? Log::Level::DEBUG : Log::Level::ERROR, "End_BT");
}

Node& BT_AIPLAYER::WaitBranch() {
    return Link(_waitPlay, Link(_waitRandomMove, _waitMove));
}

Node& BT_AIPLAYER::GoalBranch() {
    Node& roam = Link(_celebrationSeq, _celebrationCdt, Link(_goalRandomMove, _celebrationMove));
    Node& joinTeammate = Link(_targetCelebration, _goalTargetMove);
    return Link(_goalInPlay, Link(_goalMainSel, roam, joinTeammate));
}

// A skill kick fails each condition in this branch, so it falls through to closeInOrTackle, where
// the tackle action can steer it.
Node& BT_AIPLAYER::FreeBallBranch() {
    Node& chase = Link(_emptyClosetSeq, _closetBallCdt, Link(_targetBall, _emptyBallMove));
    Node& support = Link(_emptyAtMoveSeq, _attackBallCdt, Link(_findAttackPos, _enemyAttPosMove));
    Node& punch = Link(_emptyAttackSeq, _punchDistCdt, _punchAction);
    Node& closeInOrTackle = Link(_emptyRanSel, _emptyAttMove, _tackleAction);
    Node& harass = Link(_targetEnemy, Link(_emptyEnemySel, punch, closeInOrTackle));
    return Link(_ballEmpty, Link(_emptyMainSel, chase, Link(_emptyFarSel, support, harass)));
}

Node& BT_AIPLAYER::OwnBallBranch() {
    Node& shoot = Link(_shootSeq, Link(_checkShootScore, _shootRequestPassCon), _shootAction);
    Node& passIsOn = Link(_passSel, _passRequestPassCon, _passScoreCon);
    // The target is set before passIsOn is asked, since the pass score is measured along the line
    // to it.
    Node& pass = Link(_setPassPos, Link(_passSeq, passIsOn, _passAction));
    Node& dribble = Link(_findDribblePos, _dribbleMove);
    return Link(_ballMine, Link(_mineMainSel, shoot, pass, dribble));
}

Node& BT_AIPLAYER::TeamBallBranch() {
    return Link(_ballTeam, Link(_teamFindAttPos, _teamAttPosMove));
}

Node& BT_AIPLAYER::EnemyBallBranch() {
    Node& punch = Link(_enemyAttSeq, _enemyPunchDist, _enemyPunch);
    Node& closeInOrTackle = Link(_enemyRanSel, _enemyMoveTarget, _enemyTackle);
    // Both parents below share this subtree. It always returns true, so it runs at most once in a
    // tick.
    Node& attack = Link(_enemyAttSel, punch, closeInOrTackle);
    Node& huntHolder = Link(_enemyClosetSeq, _enemyClosetCdt, Link(_targetDribbler, attack));
    Node& lastDitch = Link(_enemyDefSeq, _enemyDefBallCdt, Link(_enemyTarget, attack));
    Node& guardGoal = Link(_findDeffencePos, _enemyDefPosMove);
    return Link(_ballEnemy, Link(_enemyMainSel, huntHolder, Link(_enemyDefSel, lastDitch, guardGoal)));
}

}  // namespace brimbo
