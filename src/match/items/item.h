#pragma once

#include "base/math.h"
#include "foundation/tables/records.h"
#include "online/rooms/network_object.h"

namespace brimbo {

class Player;

/// A weapon or a buff lying on the pitch. The master decides who takes it. Spawn data: [item id].
class Item final : public Component, public SpawnCheck {
public:
    /// Seconds for which a new item cannot be taken.
    static constexpr float CHECK_TIME = 0.05f;
    /// The squared distance within which a character takes it.
    static constexpr float PICK_DIST = 5;

    /// For the master.
    static void Create(const Item_Data& data, Vec3 position);

    const Item_Data& Data() const { return *_data; }
    NetworkObject* View() const { return _view; }
    /// Somebody has taken it, and it is about to go.
    bool Open() const { return _open; }
    void Open(bool open) { _open = open; }

private:
    void CheckSpawn(const NetworkObject& view) const override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool IsWithinReachOf(const Player& player) const;
    void GiveTo(Player& player);
    void GetWeapon(int playerId);
    void ReleaseItem();

    const Item_Data* _data = nullptr;
    Ref<NetworkObject> _view;
    Ref<SceneObject> _shadow;
    bool _open = false;
    float _checkTimer = 0;
};

}  // namespace brimbo
