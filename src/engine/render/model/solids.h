#pragma once

#include "engine/render/model/contour.h"
#include "engine/render/model/mesh.h"

/// The rounded solids that every model is made of: white, centred on the origin, about the y axis.
namespace brimbo {

/// How a contour is turned about the y axis.
struct Turning {
    float tolerance = 0.01f;
    Vec2 sweep{0, 360};  // degrees; 0 is +z and 90 is +x
    int sides = 0;       // 0 takes as many as the tolerance asks for
};

/// The contour holds (radius, height) from bottom to top.
Mesh Lathe(const Contour& contour, const Turning& turning);
/// `square` 0..1 leads from an ellipsoid to a soft cube; `slice` keeps that part of its height, out of -1..1.
Mesh Ellipsoid(Vec3 radii, float square, Vec2 slice, Turning turning);
Mesh Cone(float bottomRadius, float topRadius, float height, float round, const Turning& turning);
Mesh Torus(float ringRadius, float tubeRadius, const Turning& turning);
Mesh Disc(float innerRadius, float outerRadius, const Turning& turning);
Mesh Rectangle(Vec2 size);
Mesh RoundedBox(Vec3 size, float round, float tolerance);
/// A hose with round ends along points given as (x, y, z, radius).
Mesh Tube(const std::vector<Vec4>& path, float tolerance);
/// Any simple polygon in xy, drawn out along z. With no depth it is one face, towards +z.
Mesh Extrusion(std::vector<Vec2> polygon, float depth, float bevel);

}  // namespace brimbo
