/*
 * Takes a weapon through its stages, from new to carried to dropped. Each client starts the
 * pick-up in OnCreate, and PickUpWeapon ties the weapon to its character. While it is carried, the
 * striking edge hangs on the character; LeaveHand moves the edge back to the weapon and frees the
 * character's slot. Attack and most of LeaveHand work only in the carried stage, so the next stage
 * may be set only after they have run.
 */
#include "match/items/weapon.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "match/flow/object_manager.h"
#include "match/items/room_objects.h"
#include "match/player/player.h"
#include "match/tuning.h"
#include "online/rooms/position_sync.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

/// Where a swing lands, in the carrier's own space, and its radius.
const Vec3 SWING_CENTRE{0, 1.6f, 1.5f};
constexpr float SWING_RADIUS = 1.4f;
constexpr float FLIGHT_RADIUS = 0.6f;

/// A dropped weapon hops and tumbles rather than sink like a stone.
const Vec3 DROP_VELOCITY{0, 4, 0};
const Vec3 DROP_SPIN{7, 0, 5};
constexpr float LINGER_SECONDS = 0.5f;

const Item_Data& CheckedWeapon(int itemId) {
    const Item_Data& item = CheckedItem(itemId);
    if (item._type != ITEM_TYPE::WEAPON) throw BadMessage("item " + std::to_string(itemId) + " is no weapon");
    return item;
}

void Hang(SceneObject& edge, SceneObject& parent, Vec3 centre, float radius) {
    edge.SetParent(&parent);
    edge.LocalPosition(centre);
    // The scale serves as the radius, which fits an edge whose own shape has a radius of 1: it
    // becomes 1.4 for a swing and 0.6 in flight.
    edge.LocalScale(Vec3(radius));
}

}  // namespace

void Weapon::Describe(Schema& schema) {
    schema.Field("model", &Weapon::_model).Field("edge", &Weapon::_edge);
    schema.Field("trail", &Weapon::_trail).Field("line", &Weapon::_lineRenderer);
}

void WeaponEdge::Describe(Schema& schema) {
    schema.Field("weapon", &WeaponEdge::_weapon);
}

void Weapon::Create(int itemId, int playerId, Vec3 position) {
    RoomClient::SpawnRoomObject(CheckedWeapon(itemId)._resource, position, Quat(), {playerId, itemId});
}

Weapon* Weapon::Of(const Collider& collider) {
    const auto* edge = collider.Object().Get<WeaponEdge>();
    return edge ? edge->Owner() : nullptr;
}

void Weapon::CheckSpawn(const NetworkObject& view) const {
    RequireMadeByMaster(view);
    // The spawn data is [character id, item id], in the order in which Create writes it.
    if (!ObjectManager::GetPlayerByID(view.SpawnData().At<int>(0))) throw BadMessage("unknown character");
    CheckedWeapon(view.SpawnData().At<int>(1));
}

void Weapon::OnCreate() {
    _view = Object().Get<NetworkObject>();
    _rigidbody = Object().Get<RigidBody>();
    _solid = Object().Get<Collider>();
    _playerID = _view->SpawnData().At<int>(0);
    _data = &CheckedWeapon(_view->SpawnData().At<int>(1));
    _throwTuning = &Tuning("ThrowItem");

    // The handlers are registered first, since the call below is addressed to this client as well.
    _view->Register("PickUpWeapon", this, &Weapon::PickUpWeapon);
    _view->Register("FinishThrow", this, &Weapon::FinishThrow);
    _view->Register("DestroyWeapon", this, &Weapon::DestroyWeapon);
    _view->Call("PickUpWeapon", Target::ALL, _playerID);
}

void Weapon::OnDestroy() {
    LineRelease();
    // The edge may be hanging on the character, where it would outlive the weapon.
    if (_edge) _edge->Destroy();
}

HIT_TYPE Weapon::HitType() const {
    return _data->_name == "frypan" ? HIT_TYPE::FRYINGPAN : HIT_TYPE::WEAPON;
}

Player* Weapon::Carrier() const {
    return ObjectManager::GetPlayerByID(_playerID);
}

// Every client sends this call, so it arrives again, possibly after the weapon has left the hand.
void Weapon::PickUpWeapon(int playerId) {
    if (playerId != _playerID) throw BadMessage("the weapon was made for another character");
    if (_stage != STAGE::NEW) return;
    Player* carrier = Carrier();
    if (!carrier) return Discard();
    // An item checks for a free hand when it is given, so two can go to one character before
    // either weapon has spawned. The later weapon then replaces the earlier one.
    if (carrier->Weapon()) carrier->Weapon()->Discard();

    _stage = STAGE::CARRIED;
    if (carrier->IsMine()) _view->RequestOwnership();
    // In the hand the weapon follows its carrier, and synced positions would pull it away.
    // LeaveHand resumes the sync.
    Object().Get<PositionSync>()->Suspended(true);
    Hang(*_edge, carrier->Object(), SWING_CENTRE, SWING_RADIUS);
    carrier->SetWeapon(this);
}

bool Weapon::PickUp() const {
    return _rigidbody->Kinematic();
}

void Weapon::PickUp(bool pickUp) {
    _rigidbody->Kinematic(pickUp);
    // The collider is off while the body is kinematic, so a held weapon does not bump into things.
    _solid->Enabled(!pickUp);
}

void Weapon::Attack(bool attack) {
    if (_stage != STAGE::CARRIED) return;
    _attack = attack;
    // Off and then on, so that an attack that follows another without a pause still activates the
    // edge anew.
    _edge->SetActive(false);
    _edge->SetActive(attack);
}

void Weapon::LeaveHand() {
    LineRelease();
    Attack(false);
    Player* carrier = Carrier();
    if (_stage != STAGE::CARRIED || !carrier) return;

    // The slot may already hold another weapon, which has to stay.
    if (carrier->Weapon() == this) carrier->Weapon(nullptr);
    Object().SetParent(nullptr);
    // Without a parent, local coordinates are world coordinates, so the weapon must be detached
    // before it is placed at the hand.
    Object().LocalPosition(carrier->HandPosition());
    Object().LocalRotation(carrier->Object().Rotation());
    Object().LocalScale(Vec3(1));
    Object().Get<PositionSync>()->Suspended(false);
    Hang(*_edge, Object(), {}, FLIGHT_RADIUS);
}

void Weapon::DestroyWeapon() {
    // A repeated call stops here, so the drop and the timed removal start once.
    if (_stage == STAGE::DROPPED) return;
    LeaveHand();
    _stage = STAGE::DROPPED;
    _finish = true;
    _edge->SetActive(false);
    _trail->SetActive(false);

    // Physics takes the body over first, so that the velocities below move it.
    PickUp(false);
    _rigidbody->Velocity(DROP_VELOCITY);
    _rigidbody->AngularVelocity(DROP_SPIN);
    StartTask(DespawnAfter(_view, LINGER_SECONDS));
}

}  // namespace brimbo
