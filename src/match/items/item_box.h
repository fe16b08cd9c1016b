#pragma once

#include "online/rooms/network_object.h"

namespace brimbo {

/// The surprise box that drops onto the pitch and bursts into one item. Its animation calls both actions, on every
/// client.
class ItemBox final : public Component, public SpawnCheck {
public:
    static void Describe(Schema& schema);

    void OpenBox();
    /// The master draws the item, puts it in the box's place and removes the box.
    void ReleaseBox() { StartTask(ReleaseAsMaster()); }

private:
    void CheckSpawn(const NetworkObject& view) const override;
    Task ReleaseAsMaster();
};

}  // namespace brimbo
