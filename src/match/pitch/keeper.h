// The two halves of a goal's clockwork keeper. Each client runs its own, from its own whistle.
#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Slides its object from post to post, along its parent's x axis.
class KeeperPatrol : public Component {
public:
    static void Describe(Schema& schema);

    void Play() { _playing = true; }
    /// Also puts the keeper back in the middle.
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    void OnUpdate() override;
    void Place();

    float _reach = 3;   ///< To either side.
    float _period = 3;  ///< Seconds for the way there and back.
    float _time = 0;
    bool _playing = false;
};

/// Arms the device's hit volume for as long as the keeper's clip has the device out.
class PunchDevice : public Component {
public:
    static void Describe(Schema& schema);

    void Strike();
    void Retract();

private:
    Ref<SceneObject> _volume;
};

}  // namespace brimbo
