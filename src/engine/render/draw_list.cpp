/*
 * Gathers what one camera sees into a list of items, and sends them to the graphics card in an
 * order that suits hiding and blending. Begin must come first, for Add and Stamp cull against its
 * view. Add queues a model with a copy of its pose, while Stamp melts small models into one mesh
 * for each blend. Submit queues those meshes, sorts everything and draws it.
 */
#include "engine/render/draw_list.h"

#include <limits>

#include "engine/render/model/model.h"
#include "engine/render/world_shader.h"

namespace brimbo {
namespace {

// The rank of a batch, which puts it behind the other items in its queue.
constexpr float LAST = std::numeric_limits<float>::max();
// Below this scale a stamp's outline thins with it, or a shrinking star would end as a blot of ink.
constexpr float FULL_OUTLINE_SCALE = 0.3f;

float LargestScale(const Mat4& matrix) {
    return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

// Looks at the turn and scale alone, so a bone is hidden even if its matrix still holds a
// position.
bool IsHidden(const Mat4& bone) {
    return glm::mat3(bone) == glm::mat3(0);
}

BoneSet ShownBones(std::span<const Mat4> pose) {
    BoneSet shown;
    for (size_t bone = 0; bone < pose.size(); ++bone) shown[bone] = !IsHidden(pose[bone]);
    return shown;
}

// A solid material that is partly transparent has to blend too, so it joins the later queue.
DrawQueue QueueOf(const Material& material) {
    return material.blend == Blend::SOLID && material.color.a >= 1 ? DrawQueue::SOLID : DrawQueue::BLENDED;
}

}  // namespace

std::optional<Bounds> PosedBounds(Model& model, std::span<const Mat4> pose) {
    std::optional<Bounds> whole;
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const std::optional<Bounds>& own = model.BoneBounds()[bone];
        // A matrix of zeros would shrink the bone's box to a point at the world's origin, and
        // stretch the whole box to there.
        if (!own || IsHidden(pose[bone])) continue;
        const Bounds posed = own->Transformed(pose[bone]);
        whole = whole ? whole->Joined(posed) : posed;
    }
    return whole;
}

DrawList::DrawList() {
    for (const Blend blend : {Blend::SOLID, Blend::ALPHA, Blend::ADD}) {
        // Batch finds its mesh by the value of the blend, so each blend that is used needs its
        // place here.
        Shared& batch = _batches[static_cast<size_t>(blend)];
        batch.material.blend = blend;
        batch.material.twoSided = blend != Blend::SOLID;
        batch.geometry = MakeMeshGeometry();
    }
}

void DrawList::Begin(const View& view) {
    _view = view;
    _items.clear();
    _bones.clear();
    for (Shared& batch : _batches) batch.mesh.Clear();
}

void DrawList::Add(Model& model, std::span<const Mat4> pose, const Material& material, std::optional<DrawQueue> queue) {
    const std::optional<Bounds> bounds = PosedBounds(model, pose);
    if (!bounds || material.color.a <= 0 || !_view->Sees(*bounds)) return;
    const float distance = _view->DistanceTo(*bounds);
    // Divides by the model's scale to get the size of a pixel in the model's own units: 0.02 world
    // units at scale 2 and detail 1 make 0.01. `pose[0]` exists here, since an empty pose has no
    // bounds and has already returned.
    ModelLevel& level = model.LevelFor(_view->UnitsPerPixel(distance) / (LargestScale(pose[0]) * _view->Detail()));
    if (!queue) queue = QueueOf(material);
    // Near solids go first to hide what is behind them. Blending needs the far things first, and floor marks the low.
    const float rank = queue == DrawQueue::FLOOR ? bounds->min.y : queue == DrawQueue::BLENDED ? -distance : distance;
    // Stores where the pose starts as an index, because `_bones` may move in memory as it grows.
    _items.push_back({*queue, rank, &level, &material, _bones.size(), pose.size()});
    _bones.insert(_bones.end(), pose.begin(), pose.end());
}

void DrawList::Stamp(Model& model, const Mat4& place, Color tint, Blend blend) {
    const std::optional<Bounds> bounds = PosedBounds(model, {&place, 1});
    if (!bounds || !_view->Sees(*bounds)) return;
    // At scale 0.15 the outline is half as thick; from 0.3 up it keeps its full width.
    const float outline = std::min(LargestScale(place) / FULL_OUTLINE_SCALE, 1.0f);
    Mesh& batch = Batch(blend);
    const size_t first = batch.vertices.size();
    batch.Append(model.Sketch());
    // Earlier stamps in the batch are in world space already, so only the vertices just appended
    // are moved.
    for (Vertex& vertex : std::span(batch.vertices).subspan(first)) {
        vertex.position = place * Vec4(vertex.position, 1);
        vertex.normal = Normalized(glm::mat3(place) * vertex.normal);
        vertex.paint.color *= ToVec4(tint);
        vertex.outline *= outline;
    }
}

void DrawList::Submit() {
    // Must come before the spans below are taken, as it adds to both `_items` and `_bones`.
    QueueBatches();
    // Equal ranks keep the order they were queued in. All batches share one rank, so the alpha
    // batch draws before the additive one.
    std::ranges::stable_sort(_items, {}, [](const Item& item) { return std::pair(item.queue, item.rank); });
    for (const Item& item : _items) {
        const std::span<const Mat4> pose = std::span(_bones).subspan(item.firstBone, item.boneCount);
        UseWorldShader(*_view, *item.material, pose);
        ModelLevel* const* level = std::get_if<ModelLevel*>(&item.triangles);
        (level ? (*level)->Showing(ShownBones(pose)) : *std::get<Geometry*>(item.triangles)).Draw();
    }
}

void DrawList::QueueBatches() {
    for (Shared& batch : _batches) {
        if (batch.mesh.indices.empty()) continue;
        batch.geometry->Upload(batch.mesh.vertices, batch.mesh.indices);
        _items.push_back({QueueOf(batch.material), LAST, batch.geometry.get(), &batch.material, _bones.size(), 1});
        // The identity matrix, since a batch's vertices are in world space already.
        _bones.emplace_back(1);
    }
}

}  // namespace brimbo
