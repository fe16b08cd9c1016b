#include "engine/render/model/model.h"

#include <map>
#include <numeric>

#include "base/assets.h"

namespace brimbo {
namespace {

// How far a facet may stray from the true surface on screen.
constexpr float TOLERANCE_PIXELS = 0.7f;

uint64_t SeedOf(std::string_view name) {
    return std::accumulate(name.begin(), name.end(), uint64_t{0}, [](uint64_t seed, char c) { return seed * 31 + c; });
}

}  // namespace

Model* Model::Find(std::string_view path) {
    static std::map<std::string, Model, std::less<>> models;
    if (const auto known = models.find(path); known != models.end()) return &known->second;
    if (!Assets::Find(ModelFile(path), ".json")) return nullptr;
    return &models.emplace(path, Model(std::string(path), std::nullopt)).first->second;
}

Model& Model::Inline(DataNode description) {
    static std::map<const Json*, Model> models;
    return models.emplace(&description.Raw(), Model("a template's own model", description)).first->second;
}

const std::vector<std::string>& Model::Bones() {
    if (_bones.empty()) Build(0);
    return _bones;
}

const std::vector<std::optional<Bounds>>& Model::BoneBounds() {
    Bones();
    return _boneBounds;
}

const Mesh& Model::Sketch() {
    if (!_sketch) _sketch = Build(0).mesh;
    return *_sketch;
}

Geometry& Model::GeometryFor(float unitsPerPixel) {
    size_t level = 0;
    while (!_oneLevel && level + 1 < _levels.size() && TOLERANCES[level] > unitsPerPixel * TOLERANCE_PIXELS) ++level;
    if (!_levels[level]) _levels[level] = MakeMeshGeometry();
    if (!_levels[level]->IsUploaded()) {
        const Mesh mesh = Build(level).mesh;
        _levels[level]->Upload(mesh.vertices, mesh.indices);
    }
    return *_levels[level];
}

ModelSource Model::Source() const {
    return _description ? ModelSource{*_description, (*_description)["shapes"]} : ModelSource::At(_name);
}

BuiltModel Model::Build(size_t level) {
    const ModelSource source = Source();
    _oneLevel = source.file.Has("tolerance");
    const float usual = level == 0 ? source.file.Get("farTolerance", TOLERANCES[0]) : TOLERANCES[level];
    BuiltModel built = BuildModel(source, source.file.Get("tolerance", usual), SeedOf(_name));
    if (_bones.empty()) Survey(built);
    return built;
}

void Model::Survey(const BuiltModel& built) {
    _bones = built.bones;
    _boneBounds.resize(_bones.size());
    for (const Vertex& vertex : built.mesh.vertices) {
        const Bounds swing{vertex.position - glm::abs(vertex.sway), vertex.position + glm::abs(vertex.sway)};
        std::optional<Bounds>& bounds = _boneBounds[static_cast<size_t>(vertex.bone)];
        bounds = bounds ? bounds->Joined(swing) : swing;
    }
}

void Read(DataNode node, Model*& model) {
    model = node.IsObject() ? &Model::Inline(node) : Model::Find(node.Text());
    if (!model && !node.Text().empty()) node.Fail("there is no such model");
}

std::unique_ptr<Geometry> MakeMeshGeometry() {
    constexpr auto FLOAT = VertexAttribute::FLOAT;
    // Neighbouring floats travel together: the team share with glow, gloss and outline; the sway with its phase.
    return std::make_unique<Geometry>(sizeof(Vertex), std::vector<VertexAttribute>{
                                                          {3, FLOAT, offsetof(Vertex, position)},
                                                          {3, FLOAT, offsetof(Vertex, normal)},
                                                          {2, FLOAT, offsetof(Vertex, uv)},
                                                          {4, FLOAT, offsetof(Vertex, paint.color)},
                                                          {4, FLOAT, offsetof(Vertex, paint.team)},
                                                          {4, FLOAT, offsetof(Vertex, sway)},
                                                          {1, FLOAT, offsetof(Vertex, bone)},
                                                      });
}

}  // namespace brimbo
