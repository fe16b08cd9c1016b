/*
 * Reads the grid cells' columns and rows from their names in the data, and drops items at marked
 * points.
 */
#include "match/pitch/markers.h"

#include "engine/scene/schema.h"
#include "match/flow/object_manager.h"
#include "online/rooms/room_client.h"

namespace brimbo {

static void Read(DataNode node, REGION_WIDTH& width) {
    // The names keep the enum's order, from HOME_GOAL = 0 to AWAY_GOAL = 8.
    width = node.Choice<REGION_WIDTH>(
        {"HOME_GOAL", "HOME_DEF", "HOME_MID", "HOME_ATT", "CENTER", "AWAY_ATT", "AWAY_MID", "AWAY_DEF", "AWAY_GOAL"});
}

static void Read(DataNode node, REGION_HEIGHT& height) {
    height = node.Choice<REGION_HEIGHT>({"TOP", "TOP_MID", "MID", "BOT_MID", "BOT"});
}

void MoveRegion::Describe(Schema& schema) {
    schema.Field("width", &MoveRegion::_width).Field("height", &MoveRegion::_height);
}

void DropRegion::ItemCreate() {
    // Clients may all get here, but one item is wanted, not one for each.
    if (RoomClient::IsMaster()) ObjectManager::CreateItem(Object().Position());
}

}  // namespace brimbo
