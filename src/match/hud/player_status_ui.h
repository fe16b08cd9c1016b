#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

class Image;

/// The bars under the local human, until the match is over. The character fills its gauge.
class PlayerStatusUI : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> _hpBar;
    Ref<Image> _staminaBar;
    Vec3 _hp{1};
    Vec3 _stamina{1};
};

}  // namespace brimbo
