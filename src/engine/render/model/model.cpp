/*
 * Keeps the models and decides when their meshes are built and dropped. Find and Inline hand out
 * one shared Model per path or description, and Build makes a mesh from its source at a given
 * level. LevelFor stores the results in `loaded`, stamped with the current frame, and TrimLevels
 * uses the stamps to evict the stalest before it starts the next frame.
 */
#include "engine/render/model/model.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "base/assets.h"

namespace brimbo {
namespace {

struct Detail {
    /// How far a facet may stray from the true surface.
    float tolerance;
    /// It serves until a pixel covers less than this.
    float unitsPerPixel;
};

// A figure in a match, in the lobby, on a card and in close-up.
constexpr Detail DETAILS[] = {{0.028f, 0.02f}, {0.01f, 0.009f}, {0.004f, 0.004f}, {0.0015f, 0}};

struct LoadedLevel {
    size_t Bytes() const { return level ? level->Bytes() : 0; }

    /// Empty when building it failed.
    std::optional<ModelLevel> level;
    uint64_t lastSeen = 0;
};

/// By model and index into DETAILS.
std::map<std::pair<const Model*, size_t>, LoadedLevel> loaded;
// Advanced by TrimLevels alone, so a level stamped with this number has been asked for since the
// last trim.
uint64_t frame = 0;

// The same name gives the same random choices at every level and after every rebuild. "ab" gives
// 97 * 31 + 98 = 3105; long names simply wrap round.
uint64_t SeedOf(std::string_view name) {
    return std::accumulate(name.begin(), name.end(), uint64_t{0}, [](uint64_t seed, char c) { return seed * 31 + c; });
}

}  // namespace

Model* Model::Find(std::string_view path) {
    static std::map<std::string, Model, std::less<>> models;
    // Entries of a map stay where they are, so the pointers handed out remain good as more models
    // arrive.
    if (const auto known = models.find(path); known != models.end()) return &known->second;
    if (!Assets::Find(ModelFile(path), ".json")) return nullptr;
    return &models.emplace(path, Model(std::string(path), std::nullopt)).first->second;
}

Model& Model::Inline(DataNode description) {
    static std::map<const Json*, Model> models;
    // The address of the JSON is the key, so it must stay in place. Asking again for the same node
    // returns the model made before.
    return models.emplace(&description.Raw(), Model("a template's own model", description)).first->second;
}

const std::vector<std::string>& Model::Bones() {
    // A build yields at least the nameless first bone, so an empty list means that nothing has
    // been built yet.
    if (_bones.empty()) Build(0);
    return _bones;
}

const std::vector<std::optional<Bounds>>& Model::BoneBounds() {
    Bones();
    return _boneBounds;
}

const Mesh& Model::Sketch() {
    // Kept in the model and not in `loaded`, so neither Unload nor TrimLevels frees it.
    if (!_sketch) _sketch = Build(0).mesh;
    return *_sketch;
}

ModelLevel& Model::LevelFor(float unitsPerPixel) {
    // Goes finer while a pixel covers less than the level serves: 0.006 ends at level 2. The last
    // limit of 0 stops the search.
    size_t level = 0;
    while (!_oneLevel && unitsPerPixel < DETAILS[level].unitsPerPixel) ++level;
    LoadedLevel& slot = loaded[{this, level}];
    slot.lastSeen = frame;
    if (!slot.level || !slot.level->IsUploaded()) slot.level.emplace(Build(level).mesh);
    return *slot.level;
}

void Model::Unload() {
    std::erase_if(loaded, [this](const auto& entry) { return entry.first.first == this; });
}

void Model::TrimLevels(size_t bytes) {
    size_t total = 0;
    for (const auto& [key, slot] : loaded) total += slot.Bytes();
    while (total > bytes) {
        const auto stalest =
            std::ranges::min_element(loaded, {}, [](const auto& entry) { return entry.second.lastSeen; });
        // The stalest was seen this frame, so all the rest were too, and the total may stay above
        // the limit.
        if (stalest->second.lastSeen == frame) break;
        total -= stalest->second.Bytes();
        loaded.erase(stalest);
    }
    ++frame;
}

ModelSource Model::Source() const {
    return _description ? ModelSource{*_description, (*_description)["shapes"]} : ModelSource::At(_name);
}

BuiltModel Model::Build(size_t level) {
    const ModelSource source = Source();
    _oneLevel = source.file.Has("tolerance");
    BuiltModel built = BuildModel(source, source.file.Get("tolerance", DETAILS[level].tolerance), SeedOf(_name));
    if (_bones.empty()) Survey(built);
    return built;
}

void Model::Survey(const BuiltModel& built) {
    _bones = built.bones;
    _boneBounds.resize(_bones.size());
    for (const Vertex& vertex : built.mesh.vertices) {
        // The box takes in the whole swing: x = 1 with a sway of 0.2 reaches from 0.8 to 1.2.
        const Bounds swing{vertex.position - glm::abs(vertex.sway), vertex.position + glm::abs(vertex.sway)};
        std::optional<Bounds>& bounds = _boneBounds[static_cast<size_t>(vertex.bone)];
        bounds = bounds ? bounds->Joined(swing) : swing;
    }
}

void Read(DataNode node, Model*& model) {
    model = node.IsObject() ? &Model::Inline(node) : Model::Find(node.Text());
    if (!model && !node.Text().empty()) node.Fail("there is no such model");
}

}  // namespace brimbo
