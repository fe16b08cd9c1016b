/*
 * Converts between world, clip and screen space for one lens, and tests boxes against its picture.
 * The constructor works out the slope and the world-space edge normals once, for the other methods
 * to reuse.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brimbo {

View::View(const Lens& lens, int width, int height)
    : _lens(lens), _size(std::max(width, 1), std::max(height, 1)), _slope(std::tan(lens.fov * DEG_TO_RAD / 2)) {
    const float across = _slope * _size.x / _size.y;
    // A point is inside the left edge while x + across * z >= 0, hence (1, 0, across). The normals
    // are not of unit length, which is enough for the sign test in Sees.
    _edges = {Vec3(1, 0, across), Vec3(-1, 0, across), Vec3(0, 1, _slope), Vec3(0, -1, _slope)};
    for (Vec3& edge : _edges) edge = lens.rotation * edge;
}

Mat4 View::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(_lens.rotation)), -_lens.position);
}

Mat4 View::ViewToClip() const {
    return glm::perspectiveLH_NO(_lens.fov * DEG_TO_RAD, _size.x / _size.y, _lens.near, _lens.far);
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(_lens.rotation) * (point - _lens.position);
    // Keeps the division off zero; the z returned is still the true depth.
    const float depth = std::abs(seen.z) < POSITION_EPSILON ? POSITION_EPSILON : seen.z;
    return {_size / 2.0f + Vec2(seen) / UnitsPerPixel(depth), seen.z};
}

Ray View::ScreenToRay(Vec2 point) const {
    const Vec3 through = _lens.rotation * Vec3((point - _size / 2.0f) * UnitsPerPixel(1), 1);
    return {_lens.position + through * _lens.near, Normalized(through)};
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_edges, [&](Vec3 edge) {
        // Half the size along the absolute normal is how far the box reaches inwards from its
        // centre. Near and far are not tested.
        return Dot(bounds.Centre() - _lens.position, edge) + Dot(bounds.Size(), glm::abs(edge)) / 2 >= 0;
    });
}

float View::DistanceTo(const Bounds& bounds) const {
    return Distance(glm::clamp(_lens.position, bounds.min, bounds.max), _lens.position);
}

}  // namespace brimbo
