#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace brimbo {

/// The root of a tree of UI objects, wherever it hangs in the scene; a canvas inside another is a root of its own.
///
/// On the screen it covers the window and is 720 units high. In the world it faces the main camera at its object's
/// position, beneath every screen canvas; the object's scale is then the size of a unit, about 0.015.
class Canvas : public Component {
public:
    static constexpr float HEIGHT = 720;
    /// A window narrower than 4:3 gets a taller canvas rather than a narrower one.
    static constexpr float MIN_WIDTH = 960;

    static void Describe(Schema& schema);
    /// Of the screen canvases.
    static float PixelsPerUnit();
    static Vec2 ScreenSize();
    /// The shown canvases, bottom first.
    static std::vector<Canvas*> InOrder();

    /// Higher is drawn later and pointed at first. Among equals, the one shown last is on top.
    int SortingOrder() const { return _order; }
    void SortingOrder(int order) { _order = order; }
    /// No pointer or typing reaches the canvases beneath a modal one.
    bool Modal() const { return _modal; }
    /// An opaque canvas fills the window, so the canvases beneath it are not drawn.
    bool Opaque() const { return _opaque; }
    bool InWorld() const { return _world; }

    /// The space that the root object is laid out in. None for a world canvas that no camera sees.
    std::optional<Placement> Space() const;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    int _order = 0;
    bool _modal = false;
    bool _opaque = false;
    bool _world = false;
};

}  // namespace brimbo
