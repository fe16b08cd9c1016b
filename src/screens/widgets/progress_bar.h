#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

class RectTransform;

/// Shows a fraction as the width of its object's picture. The width that the template gives it is the full bar.
class ProgressBar : public Component {
public:
    /// Measures the full bar, the first time only.
    void Initialize();

    /// Anything above 1 is a full bar.
    void SetRate(float rate);
    void SetRate(float start, float end, float current) { SetRate((current - start) / (end - start)); }
    void SetOriginSize(Vec2 size);

private:
    void OnStart() override { Initialize(); }

    bool _initialized = false;
    Vec2 _originSize{0, 0};
    Ref<RectTransform> _image;
    float _rate = 1;
};

}  // namespace brimbo
