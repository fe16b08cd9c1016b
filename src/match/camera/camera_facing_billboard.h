#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Keeps its object facing the same way as the main camera.
class CameraFacingBillboard : public Component {
private:
    void OnShow() override { Face(); }
    void OnLateUpdate() override { Face(); }
    void Face();
};

}  // namespace brimbo
