#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Sky;

/// Turns the sky, so that the clouds drift by.
class SkyboxRotation : public Component {
public:
    static void Describe(Schema& schema);

    /// Degrees a second.
    float RotateSpeed = 1.2f;

private:
    void OnUpdate() override;

    Ref<Sky> _sky;
};

}  // namespace brimbo
