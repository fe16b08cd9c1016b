#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/affine.h"

namespace brimbo {

class Painter;

/// Where and how one object of a canvas appears. Children start from their parent's.
struct Placement {
    SceneObject* object = nullptr;
    /// In the object's own units, with its pivot at the origin.
    Box box;
    /// From those units to pixels, counted from the window's bottom left corner.
    Affine toScreen;
    /// In pixels.
    Box clip;
    /// What the object's own frame covers of its box: children that it clips show only inside it.
    Insets rim;
    float alpha = 1;
    /// The pixels per unit that pictures are made at. Tweens leave it alone, so that they make no new ones.
    float sharpness = 1;
    /// How much wider than high the objects' own scales make a unit; a bar at half its length has 0.5.
    float stretch = 1;
    /// At rest, so that edges may snap to whole pixels.
    bool still = true;
    /// Inside a disabled button.
    bool dull = false;
    bool clipsChildren = false;
    /// False where pointers pass through.
    bool solid = true;

    bool Contains(Vec2 pixel) const { return clip.Contains(pixel) && box.Contains(toScreen.Undo(pixel)); }
    /// Moves, turns and scales about the middle of the box.
    void Move(Vec2 offset, float degrees, Vec2 scale);
};

/// A component of an object on a canvas. Widgets do no work of their own between frames: they are asked, and only
/// when something is drawn, pointed at or measured.
class Widget : public Component {
public:
    /// The size that its content wants at that width, or with no width given, unwrapped.
    virtual std::optional<Vec2> PreferredSize(std::optional<float> /*width*/) const { return std::nullopt; }
    /// Changes the placement of its object and everything below.
    virtual void Adjust(Placement&) const {}
    /// The same for the eye only: a bouncing button is still hit where it rests.
    virtual void Animate(Placement&) const {}
    virtual void Draw(Painter&, const Box&) const {}
    /// After the children, on an object that clips them.
    virtual void DrawOver(Painter&, const Box&) const {}
    /// Whether a pointer at that pixel stops here.
    virtual bool Catches(const Placement&, Vec2 /*pixel*/) const { return false; }
};

}  // namespace brimbo
