#pragma once

#include "base/color.h"
#include "engine/ui/widget.h"

namespace brimbo {

/// A widget that shows something in one main colour: an Image, a Panel or a Label.
class Graphic : public Widget {
public:
    static void Describe(Schema& schema);

    /// "color" in templates: an image's tint, a panel's fill, a label's letters. Its alpha fades the whole graphic.
    Color Tint() const { return _color; }
    void Tint(Color color) { _color = color; }

    bool Catches(const Placement& placement, Vec2 pixel) const override { return _blocks && placement.Contains(pixel); }

protected:
    explicit Graphic(bool blocks = false) : _blocks(blocks) {}

private:
    Color _color;
    bool _blocks;
};

/// The grey that a colour becomes inside a disabled button.
Color Dulled(Color color);

}  // namespace brimbo
