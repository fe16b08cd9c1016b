#pragma once

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

/// The icons of the local human's running buffs.
class BuffUI : public Component {
public:
    static void Describe(Schema& schema);

    void SetBuffIcon(BUFF_TYPE type, bool enable);

private:
    void OnStart() override;

    Ref<SceneObject> _speedBuff;
    Ref<SceneObject> _shootSpeedBuff;
    Ref<SceneObject> _shootAccBuff;
    Ref<SceneObject> _punchPowerBuff;
};

}  // namespace brimbo
