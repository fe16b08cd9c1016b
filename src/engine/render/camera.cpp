/*
 * Keeps the list of cameras that are on show, sorted by drawing order, and works out the lens and
 * view of each from its object and the size of its target. OnShow and OnHide keep the list, which
 * holds plain pointers, so a camera must be hidden before it is destroyed. Main and All read that
 * list.
 */
#include "engine/render/camera.h"

#include "engine/os/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

std::vector<Camera*> shown;

}  // namespace

void Camera::Describe(Schema& schema) {
    schema.Field("fov", &Camera::_lens, &Lens::fov)
        .Field("near", &Camera::_lens, &Lens::near)
        .Field("far", &Camera::_lens, &Lens::far)
        .Field("detail", &Camera::_lens, &Lens::detail)
        .Field("minAspect", &Camera::_minAspect)
        .Field("order", &Camera::_order)
        .Field("main", &Camera::_main)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("layers", &Camera::_layers);
}

Camera* Camera::Main() {
    // The list is sorted, so if several are marked the lowest wins, and so does the lowest without
    // a target in the fallback.
    auto main = std::ranges::find_if(shown, &Camera::_main);
    if (main == shown.end()) main = std::ranges::find_if(shown, [](const Camera* camera) { return !camera->_target; });
    return main == shown.end() ? nullptr : *main;
}

const std::vector<Camera*>& Camera::All() {
    return shown;
}

Lens Camera::GetLens() const {
    Lens lens = _lens;
    lens.position = Object().Position();
    lens.rotation = Object().Rotation();
    // The least aspect divided by the screen's own. With 0 it stays 0, and the lens is left alone.
    const float widening = _minAspect * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // The picture's half height grows with the tangent of half the angle, so the tangent is
    // widened and not the angle. At 60 degrees, a least aspect of 1.6 on a square screen gives
    // about 85.5.
    if (widening > 1) lens.fov = 2 * std::atan(std::tan(lens.fov / 2 * DEG_TO_RAD) * widening) * RAD_TO_DEG;
    return lens;
}

View Camera::GetView() const {
    return _target ? View(GetLens(), _target->Width(), _target->Height())
                   : View(GetLens(), Screen::Width(), Screen::Height());
}

void Camera::OnShow() {
    // The upper bound puts a camera after those of equal order, so that among equals the last one
    // shown draws last.
    shown.insert(std::ranges::upper_bound(shown, _order, {}, &Camera::_order), this);
}

void Camera::OnHide() {
    std::erase(shown, this);
}

}  // namespace brimbo
