#pragma once

#include <array>

#include "engine/render/model/mesh.h"

namespace brimbo {

/// Where a picture is taken from.
struct Lens {
    Vec3 position;
    Quat rotation;
    float fov = 60;  // degrees from the bottom edge to the top
    float near = 0.3f;
    float far = 500;
    float detail = 1;  // a factor on the size by which models choose their level: below 1 for a crowded close-up
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A lens and the picture it fills. Screen points are pixels from the bottom left corner.
class View {
public:
    View(const Lens& lens, int width, int height);

    Vec3 Position() const { return _lens.position; }
    Quat Rotation() const { return _lens.rotation; }
    Vec3 Forward() const { return _lens.rotation * Axis::FORWARD; }
    /// The picture's half height at a depth of 1.
    float Slope() const { return _slope; }
    Mat4 WorldToView() const;
    Mat4 ViewToClip() const;

    /// z is the depth in front of the lens, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;
    float Detail() const { return _lens.detail; }
    /// How many units one pixel covers at that distance.
    float UnitsPerPixel(float distance) const { return 2 * _slope * distance / _size.y; }

private:
    Lens _lens;
    Vec2 _size;
    float _slope;
    /// The inward normals of the picture's four edges.
    std::array<Vec3, 4> _edges;
};

}  // namespace brimbo
