/*
 * Keeps each component on the session's listener list from construction to destruction; while
 * hidden it stays listed but is skipped.
 */
#include "online/rooms/room_component.h"

#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"

namespace brimbo {

RoomComponent::RoomComponent() {
    RoomClient::Session().Listeners().Add(this);
}
RoomComponent::~RoomComponent() {
    RoomClient::Session().Listeners().Remove(this);
}

bool RoomComponent::IsListening() const {
    return IsShown();
}

}  // namespace brimbo
