#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Put it on an opaque page: while one is shown, the cameras that draw to the screen rest. Those that draw into a
/// texture go on.
class ScreenCover : public Component {
public:
    static bool AnyShown() { return _shownCount > 0; }

private:
    void OnShow() override { ++_shownCount; }
    void OnHide() override { --_shownCount; }

    static inline int _shownCount = 0;
};

}  // namespace brimbo
