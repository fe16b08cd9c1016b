#include "screens/widgets/progress_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace brimbo {

void ProgressBar::Initialize() {
    if (std::exchange(_initialized, true)) return;
    _image = Object().Get<RectTransform>();
    _originSize = _image->Size();
}

void ProgressBar::SetRate(float rate) {
    Initialize();
    // In this order, the 0 / 0 of an empty range is a full bar too.
    _rate = std::min(1.0f, rate);
    _image->Size({_originSize.x * _rate, _originSize.y});
}

void ProgressBar::SetOriginSize(Vec2 size) {
    Initialize();
    _originSize = size;
    SetRate(_rate);
}

}  // namespace brimbo
