#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

class ModelRenderer;
class Player;

/// The marker under each character of the local side. The local human's also shows who has the ball, and the arrow
/// of a shot that is being charged.
class PlayerFloorUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Call it every frame of the charge, and with false after it.
    void SetArrow(bool set, float power);
    void LookAtArrow(Vec3 target);
    void SetFloor();

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsLocalHumans() const;

    Ref<Player> _player;
    Ref<ModelRenderer> _directRnd;  ///< The ring.
    Ref<ModelRenderer> _arrowRnd;   ///< The pointer on the ring.
    Ref<ModelRenderer> _shootRnd;   ///< The shot's arrow.
    float _angle = 0;               ///< The lift that the charge has gathered.
    float _power = 0;               ///< The speed that it has gathered.
};

}  // namespace brimbo
