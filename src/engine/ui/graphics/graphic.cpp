/*
 * Dulling puts the mean of the three channels on a ramp between two greys: pure red lands a third
 * of the way up, its alpha unchanged.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"

namespace brimbo {

void Graphic::Describe(Schema& schema) {
    schema.Field("color", &Graphic::_color).Field("blocks", &Graphic::_blocks);
}

Color Dulled(Color color) {
    constexpr Color DARKEST = Color::FromBytes(88, 95, 125);
    constexpr Color LIGHTEST = Color::FromBytes(222, 227, 240);
    return Lerp(DARKEST, LIGHTEST, (color.r + color.g + color.b) / 3).WithAlpha(color.a);
}

}  // namespace brimbo
