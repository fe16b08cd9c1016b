/*
 * Takes an item from its spawn to its pick-up. Every client counts the delay and keeps the item
 * listed, but only the master looks for a taker. The calls it then sends play the effects on all
 * clients and lead to the item's removal. A weapon item is replaced by a separate Weapon object
 * that the master makes, while a buff goes straight to the character.
 */
#include "match/items/item.h"

#include "engine/scene/time.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/items/room_objects.h"
#include "match/items/weapon.h"
#include "match/player/player.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

const Vec3 SHADOW_POSITION{0, 0.01f, 0};
const Vec3 SHADOW_SCALE{2.5f, 2.5f, 1};
constexpr float VANISH_SECONDS = 0.1f;

bool HasHandFree(const Player& player) {
    return !player.HoldsBall() && !player.Weapon() && player.Status() != PLAYER_STATUS::CELEBRATION;
}

}  // namespace

void Item::Create(const Item_Data& data, Vec3 position) {
    // The kind is part of the prefab's name: a weapon named frypan comes from
    // Prefab/Object/Weapon/model_WEAPON_frypan.
    const std::string kind = data._type == ITEM_TYPE::BUFF ? "BUFF" : "WEAPON";
    RoomClient::SpawnRoomObject("Prefab/Object/Weapon/model_" + kind + "_" + data._name, position, Quat(), {data._id});
}

void Item::CheckSpawn(const NetworkObject& view) const {
    RequireMadeByMaster(view);
    CheckedItem(view.SpawnData().At<int>(0));
}

void Item::OnCreate() {
    _view = Object().Get<NetworkObject>();
    _data = &CheckedItem(_view->SpawnData().At<int>(0));
    _view->Register("GetWeapon", this, &Item::GetWeapon, Sender::MASTER);
    _view->Register("ReleaseItem", this, &Item::ReleaseItem, Sender::MASTER);
    _shadow =
        ResourceManager::Load("Prefab/Effect/item_shadow", &Object(), SHADOW_POSITION, Euler(90, 0, 0), SHADOW_SCALE);
    ObjectManager::AddItemList(this);
}

void Item::OnDestroy() {
    ObjectManager::RemoveItemList(this);
    ResourceManager::Release(_shadow);
}

void Item::OnUpdate() {
    _checkTimer += Time::Delta();
    if (_open || _checkTimer <= CHECK_TIME || !RoomClient::IsMaster()) return;
    for (Player* player : ObjectManager::GetPlayerList()) {
        // When several characters are in reach, the first in the list takes the item, and the
        // return keeps it from going to a second one.
        if (IsWithinReachOf(*player)) return GiveTo(*player);
    }
}

bool Item::IsWithinReachOf(const Player& player) const {
    // PICK_DIST is already squared: an offset of (2, 0, 0.9) gives 4.81 and is in reach, while (2,
    // 0, 1) gives 5 and is not.
    const bool near = SquaredLength(player.Object().Position() - Object().Position()) < PICK_DIST;
    return near && (_data->_type == ITEM_TYPE::BUFF || HasHandFree(player));
}

void Item::GiveTo(Player& player) {
    // Set at once rather than when ReleaseItem arrives, or a later frame could give the item away
    // again.
    _open = true;
    if (_data->_type == ITEM_TYPE::BUFF) {
        player.View()->Call("PickUpBuff", Target::ALL, _data->_id);
    } else {
        _view->Call("GetWeapon", Target::ALL, player.PlayerID());
    }
    _view->Call("ReleaseItem", Target::ALL);
}

void Item::GetWeapon(int playerId) {
    if (_data->_type != ITEM_TYPE::WEAPON) throw BadMessage("this item is no weapon");
    if (!ObjectManager::GetPlayerByID(playerId)) throw BadMessage("unknown character");
    SoundManager::PlayEffect("Sound/get_weapon");
    // All clients run this and play the sound, but the master alone spawns, so the room gets one
    // weapon.
    if (RoomClient::IsMaster()) Weapon::Create(_data->_id, playerId, Object().Position());
}

void Item::ReleaseItem() {
    _open = true;
    ShowEffect("Prefab/Effect/FX_Randombox_get", 1, Object().Position());
    StartTask(DespawnAfter(_view, VANISH_SECONDS));
}

}  // namespace brimbo
