#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace brimbo {

/// Lets the scoring human pick one of the profile's mounted celebrations.
class CelebrationSelectUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Once, when the play scene opens.
    void Initialize();
    /// `id` is the slot, "1" to "4".
    void Selected(const std::string& id);

private:
    int MountedIn(const std::string& slot) const;

    std::vector<Ref<SceneObject>> _celebrations;  ///< The buttons, each with an image.
    std::map<std::string, std::string> _dic;
};

}  // namespace brimbo
