/*
 * Makes the network components known by name and runs the room session in two phases of each
 * frame, receiving in MESSAGES and sending in SEND.
 */
#include "online/rooms/install.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "online/rooms/animation_sync.h"
#include "online/rooms/network_object.h"
#include "online/rooms/position_sync.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"

namespace brimbo {

void InstallRooms() {
    RegisterComponent<NetworkObject>("NetworkObject");
    RegisterComponent<PositionSync>("PositionSync");
    RegisterComponent<AnimationSync>("AnimationSync");

    // The session is looked up on each run, not captured. InstallRooms should run once, since a
    // second call would connect both handlers again.
    World::On(Phase::MESSAGES).ConnectForever([] { RoomClient::Session().Receive(Time::Delta()); });
    World::On(Phase::SEND).ConnectForever([] { RoomClient::Session().Send(); });
}

}  // namespace brimbo
