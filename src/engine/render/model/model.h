#pragma once

#include <memory>
#include <optional>

#include "engine/render/model/model_level.h"

namespace brimbo {

/// A model that things are drawn with, shared by all of them for the life of the process. Its file is not read until
/// it is first drawn, and each level of detail is built only when something comes near enough to need it.
class Model {
public:
    /// "Model/Prop/ball" or "Model/Prop/weapons#bat". Null when there is no such file.
    static Model* Find(std::string_view path);
    /// One that is written out in a template.
    static Model& Inline(DataNode description);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Bones();
    /// The box round each bone's shapes, in that bone's space; nothing for a bone without any.
    const std::vector<std::optional<Bounds>>& BoneBounds();
    /// The coarsest level, for copying into a batch.
    const Mesh& Sketch();
    /// The level that looks round where one pixel covers that many of the model's units.
    ModelLevel& LevelFor(float unitsPerPixel);
    /// Gives back the memory of its levels, which are built again if they are wanted. Not during a drawing pass.
    void Unload();
    /// After each frame: unloads the levels that have gone unseen longest, until the rest weigh no more than that.
    /// What the frame showed always stays.
    static void TrimLevels(size_t bytes);

private:
    Model(std::string name, std::optional<DataNode> description) : _name(std::move(name)), _description(description) {}
    ModelSource Source() const;
    BuiltModel Build(size_t level);
    void Survey(const BuiltModel& built);

    std::string _name;
    std::optional<DataNode> _description;
    std::vector<std::string> _bones;
    std::vector<std::optional<Bounds>> _boneBounds;
    bool _oneLevel = false;
    std::optional<Mesh> _sketch;
};

/// A path, a model written out in place, or "" for none.
void Read(DataNode node, Model*& model);

}  // namespace brimbo
