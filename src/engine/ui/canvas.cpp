/*
 * Keeps the list of shown canvases and works out where each lies on the screen. OnShow and OnHide
 * maintain the list, InOrder returns a sorted copy, and Space gives the placement: the whole
 * window for a screen canvas, or a spot facing the main camera for a world one.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

/// In the order in which they were shown.
std::vector<Canvas*> shown;

Vec2 WindowPixels() {
    // A window of zero size counts as one pixel each way, so that ScreenSize does not divide by
    // zero.
    return glm::max(Vec2(Screen::Width(), Screen::Height()), Vec2(1));
}

// A world canvas changes size with every step of its owner; its pictures are made at only two sizes to each doubling.
float SteadySharpness(float pixelsPerUnit) {
    // Rounds up to the next half power of two: 1.2 becomes about 1.41, 3 becomes 4, and 5 would be
    // 5.66 but is capped at 4. The input must be positive, which FaceCamera checks first.
    constexpr float SHARPEST = 4;
    return std::min(std::exp2(std::ceil(std::log2(pixelsPerUnit) * 2) / 2), SHARPEST);
}

std::optional<Placement> FaceCamera(SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 origin = camera->WorldToScreen(object.Position());
    const Vec3 above = camera->WorldToScreen(object.Position() + camera->Object().Up());
    const float pixelsPerUnit = (above.y - origin.y) * std::abs(object.Scale().x);
    // Written as !(x > 0) so that NaN is turned away as well.
    if (origin.z <= 0 || !(pixelsPerUnit > 0)) return std::nullopt;
    return Placement{.object = &object,
                     .toScreen = Affine::From(Vec2(origin), 0, Vec2(pixelsPerUnit)),
                     .clip = {{0, 0}, WindowPixels()},
                     .sharpness = SteadySharpness(pixelsPerUnit),
                     .still = false,
                     .solid = false};
}

float Depth(const Canvas& canvas) {
    const Camera* camera = canvas.InWorld() ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreen(canvas.Object().Position()).z : 0;
}

}  // namespace

void Canvas::Describe(Schema& schema) {
    schema.Field("order", &Canvas::_order)
        .Field("modal", &Canvas::_modal)
        .Field("opaque", &Canvas::_opaque)
        .Field("world", &Canvas::_world);
}

float Canvas::PixelsPerUnit() {
    const Vec2 pixels = WindowPixels();
    // The smaller ratio wins, so the window has room for at least HEIGHT units down and MIN_WIDTH
    // units across.
    return std::min(pixels.y / HEIGHT, pixels.x / MIN_WIDTH);
}

Vec2 Canvas::ScreenSize() {
    return WindowPixels() / PixelsPerUnit();
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> canvases = shown;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        // World canvases come first, since false sorts before true, then lower orders, then the
        // farther ones. Ties keep the order in which they were shown.
        return std::tuple(!canvas->_world, canvas->_order, -Depth(*canvas));
    });
    return canvases;
}

std::optional<Placement> Canvas::Space() const {
    if (_world) return FaceCamera(Object());
    return Placement{.object = &Object(),
                     .box = Box::Around({0, 0}, ScreenSize()),
                     .toScreen = Affine::From(WindowPixels() * 0.5f, 0, Vec2(PixelsPerUnit())),
                     .clip = {{0, 0}, WindowPixels()},
                     .sharpness = PixelsPerUnit()};
}

void Canvas::OnShow() {
    shown.push_back(this);
}

void Canvas::OnHide() {
    std::erase(shown, this);
}

}  // namespace brimbo
