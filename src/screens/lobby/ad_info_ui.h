#pragma once

#include <vector>

#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class Label;

/// One rung of the ladder.
class AdInfoCell : public Component {
public:
    static void Describe(Schema& schema);

    /// `index` counts from 0; `now` marks the next video.
    void Initialize(int index, int reward, bool now);

private:
    Ref<Label> _index;
    Ref<Label> _reward;
    Ref<SceneObject> _now;
};

/// The ladder of the day's videos, from the table "ad".
class AdInfoUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

private:
    void OnShow() override;

    Ref<SceneObject> _list;
    std::vector<Ref<SceneObject>> _cellList;
};

}  // namespace brimbo
