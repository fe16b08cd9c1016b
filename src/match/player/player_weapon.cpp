// Getting, holding and throwing a weapon.
#include "engine/animation/animator.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/items/weapon.h"
#include "match/player/player.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

/// Where the right hand lets go, in the character's own space.
const Vec3 HAND{0.5f, 1.6f, 0.6f};

}  // namespace

void Player::Weapon(brimbo::Weapon* weapon) {
    _weapon = weapon;
    Ani()->SetFloat("Weapon", weapon ? 1 : 0);
}

void Player::SetWeapon(brimbo::Weapon* weapon) {
    Weapon(weapon);
    SceneObject& held = weapon->Object();
    held.SetParent(_parts._body->Find("Bip001 R Finger0"));
    held.LocalPosition({});
    held.LocalRotation({});
}

Vec3 Player::HandPosition() const {
    return Object().ToWorld(HAND);
}

void Player::BeginThrow(float charge) {
    Ani()->SetBool("Attack", true);
    Ani()->SetBool("Throw", true);
    Throw(true);
    Control(false);
    ShootPower(charge);
    _weapon->LineRelease();
}

void Player::ThrowWeapon(bool fast) {
    Control(true);
    // Picking up the ball during the wind-up costs the weapon.
    if (!_weapon) return;
    _weapon->ThrowWeapon(Position() + Object().Forward() * ShootPower() * _stats._throwRange, fast);
}

void Player::PlayerGetWeapon(int itemId) {
    const Item_Data* item = DataManager::GetItemDataByID(itemId);
    if (!item || item->_type != ITEM_TYPE::WEAPON) throw BadMessage("no such weapon");
    if (!RoomClient::IsMaster()) return;
    SoundManager::PlayEffect("Sound/get_weapon");
    brimbo::Weapon::Create(itemId, PlayerID(), Position());
}

}  // namespace brimbo
