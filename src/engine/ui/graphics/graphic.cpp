#include "engine/ui/graphics/graphic.h"

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"
#include "engine/ui/draw/painter.h"

namespace brimbo {

void Graphic::Describe(Schema& schema) {
    schema.Field("color", &Graphic::_color).Field("blocks", &Graphic::_blocks);
}

Color Graphic::Faded(const Painter& painter) const {
    constexpr float DULL_ALPHA = 0.6f;
    return painter.Where().dull ? _color.WithAlpha(_color.a * DULL_ALPHA) : _color;
}

}  // namespace brimbo
