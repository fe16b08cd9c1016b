#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace brimbo {

class RigidBody;

/// The practice ball. The lobby moves it by hand until it is shot; from then on physics has it.
class LobbyBall : public Component, public TriggerListener, public ContactListener {
public:
    static void Describe(Schema& schema);

    /// `dir` is an impulse.
    void Shoot(Vec3 dir);
    /// Holds it still again.
    void ShootEnd();
    /// Whether it has been in the goal since the last shot.
    bool IsGoal() const { return _isGoal; }
    void Trail(bool on);

    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> _body;  ///< The visible model, which spins.
    Ref<SceneObject> _trail;
    Ref<RigidBody> _rigidBody;
    bool _isGoal = false;
    Vec3 _lastPos{0};
};

}  // namespace brimbo
