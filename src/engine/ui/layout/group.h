#pragma once

#include "engine/animation/pose_hooks.h"
#include "engine/ui/widget.h"

namespace brimbo {

/// Fades or clips an object and everything below it.
class Group : public Widget, public Animatable {
public:
    static void Describe(Schema& schema);

    float Alpha() const { return _alpha; }
    void Alpha(float alpha) { _alpha = alpha; }

    void Adjust(Placement& placement) const override;
    /// A clip's "v" is how far it has faded: 1 is gone.
    void ShowValue(float faded) override { _alpha = Clamp01(1 - faded); }

private:
    float _alpha = 1;
    bool _clips = false;
};

}  // namespace brimbo
