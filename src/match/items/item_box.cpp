#include "match/items/item_box.h"

#include "engine/scene/schema.h"
#include "foundation/tables/data_manager.h"
#include "match/effects.h"
#include "match/items/item.h"
#include "match/items/room_objects.h"
#include "online/rooms/room_client.h"

namespace brimbo {

void ItemBox::Describe(Schema& schema) {
    schema.Action("OpenBox", &ItemBox::OpenBox).Action("ReleaseBox", &ItemBox::ReleaseBox);
}

void ItemBox::CheckSpawn(const NetworkObject& view) const {
    RequireMadeByMaster(view);
}

void ItemBox::OpenBox() {
    ShowEffect("Prefab/Effect/FX_Randombox", 2, Object().Position());
}

Task ItemBox::ReleaseAsMaster() {
    // A guest waits here until the box is taken away, or until the master has left and the job is its own.
    while (!RoomClient::IsMaster()) co_await Wait::NextFrame();
    if (const Item_Data* item = DataManager::GetRandomItemData()) Item::Create(*item, Object().Position());
    RoomClient::Despawn(*Object().Get<NetworkObject>());
}

}  // namespace brimbo
