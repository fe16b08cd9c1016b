#pragma once

#include "engine/animation/pose_hooks.h"
#include "engine/scene/component.h"

namespace brimbo {

class ModelRenderer;
class SceneObject;

/// Dresses a figure for a side. Home is plain blue with a round badge, and away is red with white hoops and a diamond,
/// so the sides differ by more than colour. Until it is told, a figure wears its skin's own colour.
/// It also shows the clips' white flash: of a hit, or of being invincible.
class TeamKit : public Component, public Animatable {
public:
    static void Describe(Schema& schema);

    void Wear(bool away);
    void ShowValue(float flash) override;

private:
    Ref<ModelRenderer> _renderer;
    Ref<SceneObject> _homeShirt;
    Ref<SceneObject> _awayShirt;
};

}  // namespace brimbo
