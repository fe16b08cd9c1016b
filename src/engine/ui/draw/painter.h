#pragma once

#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/widget.h"

namespace brimbo {

/// How a patch is cut into nine.
struct Slicing {
    /// The borders in the patch's pixels, and how many units wide they are drawn.
    Insets cuts;
    Insets borders;
    /// Set when the middle piece is all of this one colour.
    std::optional<Color> middle;
};

/// What widgets draw with. Boxes are in the units of the object being drawn; its placement's alpha and clip apply.
class Painter {
public:
    Painter(Atlas& atlas, UiMesh& mesh) : _atlas(atlas), _mesh(mesh), _texture(atlas.GetTexture()) {}

    const Placement& Where() const { return _where; }
    void Where(const Placement& placement) { _where = placement; }

    /// `make` gives the Cutout when the atlas does not have it yet.
    template <class Make>
    Patch Find(const PatchKey& key, Make&& make) {
        return _atlas.Find(key, make);
    }
    /// Draws from another texture than the atlas, until it is called with null.
    void UseTexture(const std::shared_ptr<Texture>& texture) { _texture = texture ? texture : _atlas.GetTexture(); }

    void Fill(const Box& box, Color color) { Fill(box, color, color); }
    void Fill(const Box& box, Color top, Color bottom) { Flat(Snapped(box), top, bottom); }
    void Quad(const Box& box, const Box& uv, Color color) { Quad(box, uv, color, color, _texture); }
    void Triangle(std::array<Corner, 3> corners) { Add(corners, _texture); }
    /// A patch at the size it was made for, from a point.
    void Stamp(const Patch& patch, Vec2 at, Color color);
    void NineSlice(const Box& box, const Patch& patch, const Slicing& slicing, Color top, Color bottom);

    /// Moved to the nearest whole pixels, unless the object is in motion.
    Vec2 Snapped(Vec2 point) const;
    Box Snapped(const Box& box) const { return {Snapped(box.min), Snapped(box.max)}; }

private:
    void Flat(const Box& box, Color top, Color bottom);
    void Quad(const Box& box, const Box& uv, Color top, Color bottom, const std::shared_ptr<Texture>& texture);
    void Add(std::span<Corner> polygon, const std::shared_ptr<Texture>& texture);

    Atlas& _atlas;
    UiMesh& _mesh;
    std::shared_ptr<Texture> _texture;
    Placement _where;
};

}  // namespace brimbo
