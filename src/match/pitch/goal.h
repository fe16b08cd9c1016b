#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/scene_object.h"
#include "match/match_types.h"

namespace brimbo {

class Animator;
class KeeperPatrol;

/// A goal with its keeper. The object stands on the middle of the goal line, faces the pitch, and carries the trigger
/// inside the net.
class Goal : public Component, public TriggerListener {
public:
    static void Describe(Schema& schema);

    /// The side that defends it.
    TEAM_TYPE Team() const { return _team; }
    PUNCH_TYPE PunchType() const { return _punchType; }
    /// The keeper's animator. Its device strikes over and over while "hit" is on.
    Animator* Ani() const { return _ani; }
    KeeperPatrol* MoveAni() const { return _moveAni; }
    Vec3 Position() const { return Object().Position(); }

    /// The keeper is on duty from each whistle until the next goal.
    void StartKeeper();
    void StopKeeper();
    /// The flames that mark the goal which the burning side attacks.
    void BurningEffect(bool on);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    TEAM_TYPE _team = TEAM_TYPE::HOME;
    PUNCH_TYPE _punchType = PUNCH_TYPE::PUNCH;
    Ref<SceneObject> _goalKeeper;
    Ref<Animator> _ani;
    Ref<KeeperPatrol> _moveAni;
    Ref<SceneObject> _burning;
};

}  // namespace brimbo
