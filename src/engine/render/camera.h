#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace brimbo {

/// Draws what its object looks at, onto the screen or into a texture, for as long as it is shown.
class Camera : public Component {
public:
    static void Describe(Schema& schema);

    /// The shown camera that is marked "main", else the lowest that draws to the screen. Null when there is none.
    static Camera* Main();
    /// The shown cameras in the order they draw.
    static const std::vector<Camera*>& All();

    /// Degrees from the bottom edge to the top.
    float Fov() const { return _lens.fov; }
    void Fov(float degrees) { _lens.fov = degrees; }
    LayerMask Layers() const { return _layers; }
    void Layers(LayerMask layers) { _layers = layers; }
    /// One that does not clear draws over the cameras before it.
    bool Clears() const { return _clear; }
    /// With alpha 0, a texture shows only what was drawn.
    Color Background() const { return _background; }
    void Background(Color color) { _background = color; }
    /// Null is the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void Target(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    Lens GetLens() const;
    /// Pixels from the bottom left corner of the screen or target. z is the depth, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
    Ray ScreenToRay(Vec2 point) const { return GetView().ScreenToRay(point); }
    View GetView() const;

private:
    void OnShow() override;
    void OnHide() override;

    Lens _lens;
    /// On a screen narrower than this the lens widens, so that nothing is lost at the sides.
    float _minAspect = 0;
    int _order = 0;
    bool _main = false;
    bool _clear = true;
    Color _background = Color::FromBytes(0xD9, 0xF3, 0xFF);
    LayerMask _layers;
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace brimbo
