#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/panel_shape.h"

namespace brimbo {

/// A rounded rectangle in any colour, with a border, a lip and a shadow. It stops pointers unless told otherwise.
/// Its corners stay round when its object is scaled along x, so it serves as a bar.
class Panel : public Graphic {
public:
    Panel() : Graphic(true) {}

    static void Describe(Schema& schema);

    /// The border and lip, which whatever the object clips stays inside.
    void Adjust(Placement& placement) const override { placement.rim = _shape.Rim(); }
    const PanelShape& Shape() const { return _shape; }
    void Draw(Painter& painter, const Box& box) const override;

private:
    PanelShape _shape;
    /// Multiplies the colours towards the bottom edge, for a gradient.
    Color _shade;
};

/// The same shape for widgets that draw small parts of their own, such as a scroll bar.
void DrawPanel(Painter& painter, const Box& box, const PanelShape& shape, Color fill, Color shade = {});

}  // namespace brimbo
