#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brimbo {

class Label;
struct Skin_Data;

/// A skin's numbers at one level. Each list has five rows: shoot, tackle, dribble, dash and skill points.
class StatSheet : public Component {
public:
    static void Describe(Schema& schema);

    void Show(const Skin_Data& skin, int level);

private:
    void ShowRow(size_t row, int value, int fullBar, bool grows);

    std::vector<Ref<Label>> _stats;
    std::vector<Ref<SceneObject>> _bars;
    /// Marks what rises with the level.
    std::vector<Ref<SceneObject>> _upStatsIcon;
};

}  // namespace brimbo
