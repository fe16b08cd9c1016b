#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Label;

/// The day's free gems for a video, and once they are taken, the time until the next ones.
class ShopFreeCell : public Component {
public:
    static void Describe(Schema& schema);

    void ViewAds();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> _enable;
    Ref<SceneObject> _disable;
    Ref<Label> _value;
    Ref<Label> _time;
};

}  // namespace brimbo
