/*
 * Checks what a peer says about a room object, and removes such objects after a delay. A failed
 * check throws BadMessage, so callers go on without testing a result.
 */
#include "match/items/room_objects.h"

#include "foundation/tables/data_manager.h"
#include "match/flow/object_manager.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"

namespace brimbo {

void RequireMadeByMaster(const NetworkObject& view) {
    ObjectManager::RequirePitch();
    if (view.OwnerId() != RoomClient::CurrentRoom().MasterId()) throw BadMessage("only the master makes items");
}

const Item_Data& CheckedItem(int id) {
    const Item_Data* item = DataManager::GetItemDataByID(id);
    if (!item) throw BadMessage("unknown item " + std::to_string(id));
    return *item;
}

Task DespawnAfter(NetworkObject* view, float seconds) {
    // Ownership is looked at only after this wait, so a handover in the meantime counts.
    co_await Wait::Seconds(seconds);
    while (!view->IsMine()) co_await Wait::NextFrame();
    RoomClient::Despawn(*view);
}

}  // namespace brimbo
