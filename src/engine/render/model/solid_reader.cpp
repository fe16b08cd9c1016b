/*
 * Turns the description of one primitive into a mesh. ReadSolid looks for a kind's key in the
 * shape, wraps shape, value and tolerance in a Source, and hands that to the kind's reader. The
 * readers take their main sizes from the value and the optional settings from the shape around it,
 * then call the builder for that solid. Settings left out fall back on shares of the solid's own
 * size, so small and large shapes look alike.
 */
#include "engine/render/model/solid_reader.h"

#include <fmt/core.h>

#include "engine/render/model/mesh_edit.h"
#include "engine/render/model/solids.h"

namespace brimbo {
namespace {

constexpr float USUAL_ROUNDING = 0.15f;  // of the least side
constexpr float USUAL_BEVEL = 0.25f;     // of the depth
constexpr float USUAL_TUBE_RADIUS = 0.05f;

// What a reader is given: the whole shape, and the value under its kind's key.
struct Source {
    DataNode shape;
    DataNode value;
    float tolerance;

    Turning Turn() const { return {tolerance, shape.Get("sweep", Turning{}.sweep), shape.Get("sides", 0)}; }
    float Round(float leastSide) const { return shape.Get("round", leastSide * USUAL_ROUNDING); }

    template <class Size>
    Size Positive() const {
        const auto size = value.As<Size>();
        // One size at or below 0 is enough to reject the whole value.
        if (glm::any(glm::lessThanEqual(size, Size(0)))) value.Fail("expected sizes above 0");
        return size;
    }

    std::vector<DataNode> Points(size_t least) const {
        std::vector<DataNode> points = value.Items();
        if (points.size() < least) value.Fail(fmt::format("expected at least {} points", least));
        return points;
    }

    std::vector<Vec2> FlatPoints(size_t least, bool closed) const {
        std::vector<Vec2> points;
        for (const DataNode point : Points(least)) points.push_back(point.As<Vec2>());
        // The least number of points is checked before smoothing, so it counts the points as
        // written and not those that the spline adds.
        return shape.Get("smooth", false) ? Spline(points, closed, tolerance) : points;
    }
};

Solid ReadBall(const Source& in) {
    return {
        Ellipsoid(in.Positive<Vec3>(), in.shape.Get("square", 0.0f), in.shape.Get("slice", Vec2(-1, 1)), in.Turn())};
}

Solid ReadBox(const Source& in) {
    const auto size = in.Positive<Vec3>();
    return {RoundedBox(size, in.Round(std::min({size.x, size.y, size.z})), in.tolerance)};
}

Solid ReadCapsule(const Source& in) {
    const auto radii = in.Positive<Vec2>();
    // With neither end given both lie at the origin, and the capsule is a ball.
    return {Tube({{in.shape.Get("from", Vec3(0)), radii.x}, {in.shape.Get("to", Vec3(0)), radii.y}}, in.tolerance)};
}

Solid ReadCylinder(const Source& in) {
    const auto size = in.Positive<Vec2>();
    // The value is (radius, height), so the width is twice the radius. Radius 0.5 and height 2
    // have a least side of 1, which rounds the edges by 0.15.
    return {Cone(size.x, size.x, size.y, in.Round(std::min(2 * size.x, size.y)), in.Turn())};
}

Solid ReadCone(const Source& in) {
    // Not checked with Positive, because a radius of 0 is how a cone gets its point.
    const auto size = in.value.As<Vec3>();
    return {Cone(size.x, size.y, size.z, in.Round(std::min(std::max(size.x, size.y), size.z)), in.Turn())};
}

Solid ReadTorus(const Source& in) {
    const auto radii = in.Positive<Vec2>();
    return {Torus(radii.x, radii.y, in.Turn())};
}

Solid ReadLathe(const Source& in) {
    const float crease = in.shape.Get("smooth", false) ? NO_CREASE : USUAL_CREASE;
    return {Lathe(ShadedContour(in.FlatPoints(2, false), false, crease), in.Turn())};
}

Solid ReadTube(const Source& in) {
    const float radius = in.shape.Get("radius", USUAL_TUBE_RADIUS);
    std::vector<Vec4> path;
    for (const DataNode point : in.Points(2)) {
        // A point with four numbers brings its own radius; one with three takes the shape's.
        // Unlike the other kinds, a tube is smooth unless told otherwise.
        path.push_back(point.Items().size() == 4 ? point.As<Vec4>() : Vec4(point.As<Vec3>(), radius));
    }
    return {Tube(in.shape.Get("smooth", true) ? Spline(path, false, in.tolerance) : path, in.tolerance)};
}

Solid Extruded(const Source& in, std::vector<Vec2> polygon) {
    const float depth = in.shape.Get("depth", 0.0f);
    // Without a depth the default rounding is 0 as well, and the result counts as a sheet.
    return {.mesh = Extrusion(std::move(polygon), depth, in.shape.Get("round", depth * USUAL_BEVEL)),
            .sheet = depth <= 0};
}

Solid ReadExtrusion(const Source& in) {
    return Extruded(in, in.FlatPoints(3, true));
}

Solid ReadStar(const Source& in) {
    const auto star = in.Positive<Vec3>();
    std::vector<Vec2> polygon;
    // Tips and notches alternate, starting with a tip at +y. Five tips make 10 corners, 36 degrees
    // apart: even ones at radius star.y, odd ones at star.z.
    for (int corner = 0; corner < 2 * static_cast<int>(star.x); ++corner) {
        const float angle = PI * static_cast<float>(corner) / star.x;
        polygon.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? star.y : star.z));
    }
    return Extruded(in, in.shape.Get("smooth", false) ? Spline(polygon, true, in.tolerance) : polygon);
}

Solid ReadQuad(const Source& in) {
    return {Rectangle(in.Positive<Vec2>()), Solid::Grain::FORWARD, true};
}

Solid ReadDisc(const Source& in) {
    const auto radii = in.value.As<Vec2>();
    // A lone number is the outer radius of a disc without a hole; a pair is (inner, outer).
    return {Disc(in.value.IsNumber() ? 0 : radii.x, radii.y, in.Turn()), Solid::Grain::OUTWARD, true};
}

// The order matters only for a shape with several of these keys: the first one in the table wins
// and the others are not read.
constexpr std::pair<std::string_view, Solid (*)(const Source&)> KINDS[] = {
    {"ball", ReadBall},         {"box", ReadBox},     {"capsule", ReadCapsule}, {"cylinder", ReadCylinder},
    {"cone", ReadCone},         {"torus", ReadTorus}, {"lathe", ReadLathe},     {"tube", ReadTube},
    {"extrude", ReadExtrusion}, {"star", ReadStar},   {"quad", ReadQuad},       {"disc", ReadDisc},
};

}  // namespace

std::optional<Solid> ReadSolid(DataNode shape, float tolerance) {
    for (const auto& [key, read] : KINDS) {
        if (const std::optional<DataNode> value = shape.Find(key)) return read({shape, *value, tolerance});
    }
    return std::nullopt;
}

}  // namespace brimbo
