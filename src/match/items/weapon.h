#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/tables/records.h"
#include "match/match_types.h"
#include "online/rooms/network_object.h"

namespace brimbo {

class Collider;
class LineRenderer;
class Player;
class RigidBody;

/// A weapon in a character's hand, to be swung any number of times and thrown once. Spawn data: [character id, item
/// id].
///
/// weapon.cpp has its life from the hand to the ground, and weapon_throw.cpp the aiming and the flight.
class Weapon final : public Component, public SpawnCheck {
public:
    static void Describe(Schema& schema);
    /// Makes that item's weapon in that character's hand. For the master. Throws BadMessage for an item that is none.
    static void Create(int itemId, int playerId, Vec3 position);
    /// The weapon that hurts with this collider, if any.
    static Weapon* Of(const Collider& collider);

    NetworkObject* View() const { return _view; }
    const Item_Data& Data() const { return *_data; }
    HIT_TYPE HitType() const;
    /// The character that carries it, or that threw it.
    int PlayerID() const { return _playerID; }
    /// False hands it over to gravity.
    bool PickUp() const;
    void PickUp(bool pickUp);

    /// A swing is running. Each one hurts afresh, in front of the carrier.
    bool Attack() const { return _attack; }
    void Attack(bool attack);
    bool Throwing() const { return _stage == STAGE::THROWN; }
    /// The flight is over.
    bool Finish() const { return _finish; }
    void Finish(bool finish) { _finish = finish; }

    /// Whom a fast throw homes in on.
    Player* TargetPlayer() const { return _targetPlayer; }
    void TargetPlayer(Player* player);
    /// Shows where a throw at that point would go, and marks whom it would hit. Call it in every frame of the aiming.
    void SetLineRender(Vec3 targetPos);
    void LineRelease();
    /// On every client; the one that controls the thrower flies it. `guid` makes it a fast throw.
    void ThrowWeapon(Vec3 targetPos, bool guid);

    /// Tells every client that it has struck somebody, which ends a flight.
    void SendFinishThrow() { _view->Call("FinishThrow", Target::ALL); }
    /// Has every client drop it. It is gone half a second later.
    void Discard() { _view->Call("DestroyWeapon", Target::ALL); }

private:
    enum class STAGE { NEW, CARRIED, THROWN, DROPPED };

    void CheckSpawn(const NetworkObject& view) const override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Player* Carrier() const;
    void PickUpWeapon(int playerId);
    void LeaveHand();
    void FinishThrow() { _finish = true; }
    void DestroyWeapon();

    void ShowMarker(Vec3 position, Quat rotation);
    Task Fly(Vec3 targetPos, bool guid);
    bool FlyTowards(Vec3 goal, float speedFactor);
    bool Strikes(Vec3 move);

    Ref<NetworkObject> _view;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _solid;  ///< On only once it has been dropped.
    Ref<SceneObject> _edge;
    Ref<SceneObject> _model;
    Ref<SceneObject> _trail;
    Ref<LineRenderer> _lineRenderer;

    const Item_Data* _data = nullptr;
    const Control_Data* _throwTuning = nullptr;
    int _playerID = 0;
    STAGE _stage = STAGE::NEW;
    bool _attack = false;
    bool _finish = false;

    Ref<SceneObject> _target;  ///< The aim marker.
    Ref<Player> _targetPlayer;
    bool _aim = false;
    float _aimTimer = 0;
};

/// The trigger with which a weapon hurts. A hand is posed only when it is drawn, so while the weapon is carried this
/// hangs on the character instead.
class WeaponEdge final : public Component {
public:
    Weapon* Owner() const { return _weapon; }
    static void Describe(Schema& schema);

private:
    Ref<Weapon> _weapon;
};

}  // namespace brimbo
