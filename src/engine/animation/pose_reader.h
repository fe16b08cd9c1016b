#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/data_node.h"
#include "engine/animation/controller.h"

namespace brimbo {

/// A pose as it is written: only the channels that it sets. A later setting wins over an earlier one.
struct PoseSketch {
    struct Setting {
        size_t bone = 0;
        int channel = 0;
        float value = 0;
    };

    void Append(const PoseSketch& other) {
        settings.insert(settings.end(), other.settings.begin(), other.settings.end());
    }
    Pose Finish(size_t boneCount) const;

    std::vector<Setting> settings;
};

/// Reads the poses of one controller, and adds each bone that they name to its list.
class PoseReader {
public:
    explicit PoseReader(std::vector<AnimatorController::Bone>& bones) : _bones(bones) {}

    /// Remembers each pose of the object under its name. A pose can build on those before it.
    void Define(DataNode poses);
    /// Names of poses ("crouch ~reach"), or an object of bones.
    PoseSketch Read(DataNode node);
    /// Left for right.
    PoseSketch Mirrored(const PoseSketch& sketch);

private:
    PoseSketch ReadNames(DataNode names);
    PoseSketch ReadBone(std::string_view path, DataNode text);
    PoseSketch::Setting Set(std::string_view path, int channel, float value);

    std::vector<AnimatorController::Bone>& _bones;
    std::map<std::string, PoseSketch, std::less<>> _named;
};

}  // namespace brimbo
