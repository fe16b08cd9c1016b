#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brimbo {

class Label;

/// A speech bubble over a lobby figure. It goes back to its pool when its time is up or its speaker is gone.
class PlayerTalkUI : public Component {
public:
    static void Describe(Schema& schema);

    /// `time` is in seconds.
    void Initialize(SceneObject& target, std::string_view text, float time);

private:
    void OnUpdate() override;
    void Follow();

    Ref<Label> _text;
    Ref<SceneObject> _targetObject;
    float _timer = 0;
};

}  // namespace brimbo
