#pragma once

#include <memory>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace brimbo {

class Texture;

/// Shows a sprite or a texture, as large as fits its rectangle without distortion unless it is stretched or sliced.
class Image : public Graphic {
public:
    /// Which way a partly filled image grows. RADIAL sweeps clockwise from the top.
    enum class Fill { RIGHT, LEFT, UP, DOWN, RADIAL };

    static void Describe(Schema& schema);

    Sprite Source() const { return _sprite; }
    void Source(Sprite sprite);
    /// A path that leads nowhere is logged and shows nothing.
    void Source(std::string_view path);
    /// What a camera draws, for instance.
    void Source(std::shared_ptr<Texture> texture);

    /// How much of it shows, 0..1.
    float FillAmount() const { return _amount; }
    void FillAmount(float amount) { _amount = Clamp01(amount); }

    void Draw(Painter& painter, const Box& box) const override;

private:
    void ReadFill(DataNode node);
    Box Fitted(const Box& box, Vec2 natural) const;
    void DrawSliced(Painter& painter, const Box& box) const;
    void DrawTexture(Painter& painter, const Box& box) const;
    void DrawFilled(Painter& painter, const Box& box, Box uv) const;

    Sprite _sprite;
    std::shared_ptr<Texture> _texture;
    /// The borders that keep their size, in the sprite's own pixels.
    std::optional<Insets> _slice;
    Fill _fill = Fill::RIGHT;
    float _amount = 1;
    /// Below 1 it is rasterised coarser, which suits large soft glows.
    float _detail = 1;
    bool _stretch = false;
    bool _mirror = false;
};

}  // namespace brimbo
