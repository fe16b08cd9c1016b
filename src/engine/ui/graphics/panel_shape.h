#pragma once

#include "base/color.h"
#include "engine/ui/box.h"

namespace brimbo {

struct Bitmap;

/// The look of a rounded panel apart from its fill. Lengths are in units, or in pixels once scaled.
struct PanelShape {
    float radius = 0;
    float border = 0;
    /// The darker band along the bottom. A negative one lies along the top, which makes the panel look sunken.
    float lip = 0;
    /// The lighter band along the top.
    float gloss = 0;
    /// How far below the panel its shadow falls.
    float shadow = 0;
    Color borderColor{0, 0, 0};

    bool Plain() const { return radius == 0 && border == 0 && lip == 0 && gloss == 0 && shadow == 0; }
    /// In whole pixels, for a panel `size` units large.
    PanelShape InPixels(float pixelsPerUnit, Vec2 size) const;
};

/// The smallest picture of the shape that can be stretched from its middle, with the shadow beneath.
Bitmap RasterisePanel(const PanelShape& pixels, Color fill);

}  // namespace brimbo
