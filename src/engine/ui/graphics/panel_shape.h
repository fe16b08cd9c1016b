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

    /// The border, and the lip inside it: what a clipped content must stay within.
    Insets Rim() const;
    bool Plain() const { return radius == 0 && border == 0 && lip == 0 && gloss == 0 && shadow == 0; }
    /// For a panel that many pixels large.
    PanelShape InPixels(float pixelsPerUnit, Vec2 size) const;
    /// The smallest size at which the middle row and column can be stretched to any larger one.
    Vec2 StretchableSize() const;
};

/// Everything in pixels. The shadow adds rows beneath `size`.
Bitmap RasterisePanel(const PanelShape& shape, Vec2 size, Color fill);

}  // namespace brimbo
