/*
 * Turns the description of a model into one mesh and a list of bones. Whole enters a file, Group
 * goes through its shapes, Copies places them, and One builds a single copy through Body, which
 * leads back to Group or Whole for nested shapes. Context is passed down by copy, so what a shape
 * sets reaches only what is inside it. The random stream and the bone list are shared by the whole
 * build, so the order of the calls affects the result.
 */
#include "engine/render/model/model_builder.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "base/assets.h"
#include "engine/render/model/brush.h"
#include "engine/render/model/mesh_edit.h"
#include "engine/scene/bone_names.h"
#include "engine/scene/palette.h"

namespace brimbo {
namespace {

constexpr int DEEPEST_NESTING = 32;
// A model built more coarsely than this is too small on screen for its "fine" shapes to be seen.
constexpr float FINE_TOLERANCE = 0.01f;

// Everything that reaches a shape from the groups round it.
struct Context {
    // The file that a path beginning with '#' refers to.
    DataNode file;
    Brush brush;
    // In the units of the shape being built, not those of the whole model.
    float tolerance;
    int depth = 0;
};

void CheckKeys(DataNode shape) {
    shape.AllowOnly({"ball",  "box",    "capsule", "cylinder", "cone",  "torus",  "lathe", "tube",   "extrude",
                     "star",  "quad",   "disc",    "shapes",   "use",   "square", "slice", "round",  "from",
                     "to",    "smooth", "radius",  "depth",    "sweep", "sides",  "flat",  "uv",     "paint",
                     "taper", "wrap",   "scale",   "rot",      "at",    "repeat", "ring",  "mirror", "bone",
                     "color", "colors", "outline", "glow",     "gloss", "detail", "sway",  "wave",   "fine"});
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    // A point is scaled first, then turned, then moved. With scale 2, a quarter turn about z and
    // position (0, 0, 5), the point (1, 0, 0) ends at (0, 2, 5).
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Vec3 AxisNamed(DataNode name) {
    return glm::mat3(1)[name.Choice<int>({"x", "y", "z"})];
}

std::vector<Mat4> Repeats(DataNode shape, RandomStream& random) {
    const std::optional<DataNode> repeat = shape.Find("repeat");
    if (!repeat) return {Mat4(1)};
    repeat->AllowOnly({"count", "step", "turn", "grow", "jitter"});
    std::vector<Mat4> places;
    for (int copy = 0; copy < (*repeat)["count"].As<int>(); ++copy) {
        const auto i = static_cast<float>(copy);
        // Drawn even without a jitter, so adding one does not shift the random choices that
        // follow.
        const Vec3 shake{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Copy 0 keeps its place apart from the jitter. With a step of 1 and a grow of 0.5, copy 2
        // is moved by 2 and scaled to 0.25.
        places.push_back(Placement(repeat->Get("step", Vec3(0)) * i + repeat->Get("jitter", Vec3(0)) * shake,
                                   Euler(repeat->Get("turn", Vec3(0)) * i),
                                   Vec3(std::pow(repeat->Get("grow", 1.0f), i))));
    }
    return places;
}

std::vector<Mat4> Ring(DataNode shape) {
    const std::optional<DataNode> ring = shape.Find("ring");
    if (!ring) return {Mat4(1)};
    const bool plain = ring->IsNumber();
    if (!plain) ring->AllowOnly({"count", "axis", "sweep"});
    const auto count = (plain ? *ring : (*ring)["count"]).As<int>();
    const Vec3 axis = !plain && ring->Has("axis") ? AxisNamed((*ring)["axis"]) : Axis::UP;
    // Stops one step short of the full circle, or the last copy would land on the first: four
    // copies stand at 0, 90, 180 and 270. A sweep that is given has copies at both its ends.
    const Vec2 whole{0, 360 - 360.0f / count};
    const Vec2 sweep = plain ? whole : ring->Get("sweep", whole);
    // A negative count would otherwise turn into an enormous size.
    std::vector<Mat4> places(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        places[i] = glm::mat4_cast(AngleAxis(Lerp(sweep.x, sweep.y, InverseLerp(0, count - 1, i)), axis));
    }
    return places;
}

ModelSource PartOf(DataNode file, std::string_view path) {
    const size_t hash = path.find('#');
    // "Model/Prop/weapons#bat" takes the shapes from the part "bat"; a path without '#' takes the
    // file's own shapes.
    return {file, hash == path.npos ? file["shapes"] : file["parts"][path.substr(hash + 1)]};
}

class Builder {
public:
    Builder(uint64_t seed, bool keepsFine) : _random(seed), _keepsFine(keepsFine) {}

    Mesh Whole(const ModelSource& source, Context context) {
        // From here on, '#' paths look in this file, even when another one brought it in.
        context.file = source.file;
        source.file.AllowOnly({"colors", "parts", "shapes", "tolerance"});
        if (const auto colors = source.file.Find("colors")) context.brush.colors.Default(*colors, _random);
        return Group(source.shapes, context);
    }

    std::vector<std::string> TakeBones() { return std::move(_bones); }

private:
    Mesh Group(DataNode shapes, const Context& context) {
        // A "use" that leads back to itself would recurse without end; each shape on the way down
        // adds one to the depth.
        if (context.depth > DEEPEST_NESTING) shapes.Fail("these shapes use themselves");
        Mesh mesh;
        for (const DataNode shape : shapes.Items()) {
            // Built even when it is left out, so that bones and random choices are the same at every distance.
            const Mesh copies = Copies(shape, context);
            if (_keepsFine || !shape.Get("fine", false)) mesh.Append(copies);
        }
        return mesh;
    }

    // Each copy is built afresh, so that it makes its own random choices.
    Mesh Copies(DataNode shape, const Context& context) {
        CheckKeys(shape);
        const Mat4 own = Placement(shape.Get("at", Vec3(0)), shape.Get("rot", Quat()), shape.Get("scale", Vec3(1)));
        Mesh copies;
        for (const Mat4& turn : Ring(shape)) {
            // Asked for anew at each place of the ring, so every group of repeats gets its own
            // jitter.
            for (const Mat4& step : Repeats(shape, _random)) {
                Mesh copy = One(shape, Inside(shape, context));
                // Read from the right: the shape's own placement, then the repeat, then the ring.
                // A shape at x = 1 is thus carried round the centre of its group and not spun on
                // the spot.
                Transform(copy, turn * step * own);
                copies.Append(copy);
            }
        }
        if (const auto mirror = shape.Find("mirror")) Mirror(copies, *mirror);
        return copies;
    }

    Context Inside(DataNode shape, Context context) {
        const Vec3 scale = glm::abs(shape.Get("scale", Vec3(1)));
        const float detail = shape.Get("detail", 1.0f);
        // A shape that is scaled up later has to be built more finely now. The error of a chord
        // falls with the square of the number of segments, so detail 2 asks for about twice as
        // many. With scale 2 as well, 0.01 becomes 0.00125.
        context.tolerance /= std::max({scale.x, scale.y, scale.z}) * detail * detail;
        context.brush.Load(shape, _random);
        if (const auto bone = shape.Find("bone")) context.brush.bone = BoneIndex(std::string(bone->Text()), *bone);
        ++context.depth;
        return context;
    }

    Mesh One(DataNode shape, const Context& context) {
        // The order matters: bands are painted on the plain shape and then bend with it, and the
        // taper happens before the wrap. The shape's placement comes later still, in Copies.
        Mesh mesh = Body(shape, context);
        if (const auto bands = shape.Find("paint")) context.brush.PaintBands(mesh, *bands, _random);
        if (const auto top = shape.Find("taper")) Taper(mesh, top->As<float>());
        if (const auto radii = shape.Find("wrap")) Wrap(mesh, radii->As<Vec3>(), context.tolerance);
        return mesh;
    }

    Mesh Body(DataNode shape, const Context& context) {
        // The brush is applied to primitives here; groups and used models receive it through the
        // context.
        if (auto solid = ReadSolid(shape, context.tolerance)) return context.brush.Apply(std::move(*solid), shape);
        if (const auto members = shape.Find("shapes")) return Group(*members, context);
        const std::optional<DataNode> use = shape.Find("use");
        if (!use) shape.Fail("expected a primitive, \"shapes\" or \"use\"");
        const std::string_view path = Pick(*use, _random).Text();
        const std::optional<DataNode> file = path.starts_with('#') ? context.file : Assets::FindData(ModelFile(path));
        if (!file) use->Fail("there is no such model");
        return Whole(PartOf(*file, path), context);
    }

    void Mirror(Mesh& mesh, DataNode mirror) {
        if (mirror.IsBool() && !mirror.As<bool>()) return;
        const Vec3 axis = mirror.IsBool() ? Axis::RIGHT : AxisNamed(mirror);
        Mesh image = mesh;
        // For x this is a scale of (-1, 1, 1), and Transform then puts the winding right.
        Scale(image, Vec3(1) - 2.0f * axis);
        for (Vertex& vertex : image.vertices) {
            // Only a mirroring across x swaps sides, so only then does each vertex move to the
            // twin of its bone, which is added to the list if it is new.
            if (axis.x > 0)
                vertex.bone = static_cast<float>(BoneIndex(TwinOf(_bones[static_cast<size_t>(vertex.bone)]), mirror));
        }
        mesh.Append(image);
    }

    int BoneIndex(const std::string& name, DataNode where) {
        const auto index = static_cast<size_t>(std::ranges::find(_bones, name) - _bones.begin());
        // Reached only by a new name when the list is full, since a known one has a smaller index.
        // The nameless first bone takes a slot, hence one less in the message.
        if (index == MAX_BONES) where.Fail(fmt::format("a model has at most {} bones", MAX_BONES - 1));
        if (index == _bones.size()) _bones.push_back(name);
        return static_cast<int>(index);
    }

    RandomStream _random;
    bool _keepsFine;
    // Index 0 is the nameless bone, which vertices belong to unless a shape or a group round it
    // names another.
    std::vector<std::string> _bones{""};
};

}  // namespace

std::string_view ModelFile(std::string_view path) {
    return path.substr(0, path.find('#'));
}

ModelSource ModelSource::At(std::string_view path) {
    return PartOf(Assets::Data(ModelFile(path)), path);
}

BuiltModel BuildModel(const ModelSource& source, float tolerance, uint64_t seed) {
    Builder builder(seed, tolerance <= FINE_TOLERANCE);
    Mesh mesh = builder.Whole(source, {source.file, {}, tolerance});
    // Comes last because it welds corners by their final positions, across shapes too.
    Outline(mesh, ToVec4(Palette::Get("ink")));
    return {std::move(mesh), builder.TakeBones()};
}

}  // namespace brimbo
