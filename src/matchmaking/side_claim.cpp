/*
 * Records the player's side in both the player's and the room's properties, and tells whether the
 * room is full.
 */
#include "matchmaking/side_claim.h"

#include "foundation/shared_types.h"
#include "match/flow/room_properties.h"
#include "online/rooms/room_client.h"

namespace brimbo {

void ClaimSide() {
    Room& room = RoomClient::CurrentRoom();
    // The first player reads 0 and takes home, setting it to 1; the second then reads 1 and takes
    // away.
    const bool home = room.Properties().Int(RoomProperties::HOME_TEAM) == 0;

    PropertyTable player = RoomClient::LocalPlayer().properties;
    player.Merge({{PlayerProperties::TEAM, home ? TEAM_TYPE::HOME : TEAM_TYPE::AWAY}});
    RoomClient::SetPlayerProperties(player);

    PropertyTable sides = room.Properties();
    sides.Merge({{home ? RoomProperties::HOME_TEAM : RoomProperties::AWAY_TEAM, 1}});
    room.SetProperties(sides);
}

bool IsRoomFull() {
    const Room& room = RoomClient::CurrentRoom();
    return RoomClient::InRoom() && room.PlayerCount() == room.MaxPlayers();
}

}  // namespace brimbo
