/*
 * Turns the settings of a group or shape into colours and other values on the vertices of a mesh.
 * Load lays a shape's settings over those already in the brush, Apply writes the result into a
 * solid, and PaintBands recolours slabs of a mesh. Load and PaintBands draw from the random stream
 * they are given, so changing the order of their draws changes which random choices a model gets.
 */
#include "engine/render/model/brush.h"

#include "engine/render/model/mesh_edit.h"

namespace brimbo {
namespace {

constexpr std::string_view AXES[] = {"x", "y", "z"};
constexpr float UNLIMITED = 1e6f;
constexpr int WAVE_PIECES = 5;
constexpr float WAVE_RADIANS = 4;  // of ripple from one end of a flag to the other

float Along(Solid::Grain grain, Vec3 position) {
    if (grain == Solid::Grain::OUTWARD) return Length(Flat(position));
    return grain == Solid::Grain::UPWARD ? position.y : position.z;
}

void Shade(Solid& solid, const Paint& from, const Paint& to) {
    // There is no smallest or largest vertex in an empty mesh, and minmax must not be asked for
    // one.
    if (solid.mesh.vertices.empty()) return;
    const auto along = [&](const Vertex& vertex) { return Along(solid.grain, vertex.position); };
    const auto [first, last] = std::ranges::minmax(solid.mesh.vertices, {}, along);
    for (Vertex& vertex : solid.mesh.vertices) {
        // If the solid runs from 2 to 6 along its grain, a vertex at 3 is a quarter of the way
        // from `from` to `to`.
        vertex.paint = Mix(from, to, InverseLerp(along(first), along(last), along(vertex)));
    }
}

void MapTexture(Solid& solid, Vec2 tiling) {
    const int across = solid.grain == Solid::Grain::UPWARD ? 1 : 2;
    for (Vertex& vertex : solid.mesh.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position[across]) * tiling;
}

void Flutter(Mesh& mesh, Vec3 wave) {
    // Cut first, because the ripple can only bend the sheet where there are vertices between its
    // ends.
    Slice(mesh, 0, WAVE_PIECES);
    const Bounds bounds = mesh.Measure();
    for (Vertex& vertex : mesh.vertices) {
        const float out = InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x);
        // The end at the lowest x gets no extra sway, like a flag at its pole. Halfway along, a
        // vertex gets half the wave and runs 2 radians behind.
        vertex.sway += wave * out;
        vertex.phase -= out * WAVE_RADIANS;
    }
}

// {"x": [low, high], ...}. An axis left out has no limits.
Bounds ReadSlab(DataNode slab) {
    Bounds box;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 range = slab.Get(AXES[axis], Vec2(-UNLIMITED, UNLIMITED));
        // The two limits may come in either order.
        box.min[axis] = std::min(range.x, range.y);
        box.max[axis] = std::max(range.x, range.y);
    }
    return box;
}

void PaintBand(Mesh& mesh, const Bounds& band, const Paint& paint) {
    Mesh inside = TakeInside(mesh, band);
    for (Vertex& vertex : inside.vertices) vertex.paint = paint;
    mesh.Append(inside);
}

}  // namespace

void Brush::Load(DataNode shape, RandomStream& random) {
    // Comes first, so that this shape's own "color" can use the names it sets.
    if (const auto names = shape.Find("colors")) colors.Override(*names, random);
    if (const auto color = shape.Find("color"); color && color->IsList()) {
        const std::vector<DataNode> ends = color->Items();
        if (ends.size() != 2) color->Fail("a gradient has two colours");
        from = colors.Resolve(ends[0], random);
        to = colors.Resolve(ends[1], random);
    } else if (color) {
        // Sets both ends, or half of an inherited gradient would remain.
        from = to = colors.Resolve(*color, random);
    }
    shape.Optional("outline", outline);
    shape.Optional("glow", glow);
    shape.Optional("gloss", gloss);
    shape.Optional("flat", flat);
    shape.Optional("sway", sway);
    shape.Optional("wave", wave);
    // Members that only inherit their swing keep the group's phase and so move in step with it.
    if (shape.Has("sway") || shape.Has("wave")) phase = random.Range(0.0f, 2 * PI);
}

Mesh Brush::Apply(Solid solid, DataNode shape) const {
    Shade(solid, from, to);
    MapTexture(solid, shape.Get("uv", Vec2(0)));
    for (Vertex& vertex : solid.mesh.vertices) {
        vertex.outline = solid.sheet ? 0 : outline;
        vertex.glow = glow;
        vertex.gloss = gloss;
        vertex.sway = sway;
        vertex.phase = phase;
        vertex.bone = static_cast<float>(bone);
    }
    // Has to follow the loop, which assigns the sway and phase that Flutter adds to.
    if (wave != Vec3(0)) Flutter(solid.mesh, wave);
    if (flat) Facet(solid.mesh);
    return std::move(solid.mesh);
}

void Brush::PaintBands(Mesh& mesh, DataNode bands, RandomStream& random) const {
    for (const DataNode entry : bands.Items()) {
        entry.AllowOnly({"x", "y", "z", "color", "every"});
        const Paint paint = colors.Resolve(entry["color"], random);
        const float every = entry.Get("every", UNLIMITED);
        if (every <= 0) entry["every"].Fail("expected a step above 0");
        const int axis = entry.Has("x") ? 0 : entry.Has("y") ? 1 : 2;
        const float end = mesh.Measure().max[axis];
        // For "y" from 0 to 1 and "every" 3 on a mesh that reaches up to 7, this paints 0 to 1, 3
        // to 4 and 6 to 7, then stops at 9. Only the chosen axis moves; the limits on the others
        // stay.
        for (Bounds band = ReadSlab(entry); band.min[axis] <= end; band.min[axis] += every, band.max[axis] += every) {
            PaintBand(mesh, band, paint);
        }
    }
}

}  // namespace brimbo
