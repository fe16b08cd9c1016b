#pragma once

#include "engine/scene/component.h"
#include "online/rooms/room_listener.h"

namespace brimbo {

/// A component that hears from the room service while it is shown. Override what you need of RoomListener.
class RoomComponent : public Component, public RoomListener {
public:
    RoomComponent();
    ~RoomComponent() override;

private:
    bool IsListening() const final;
};

}  // namespace brimbo
