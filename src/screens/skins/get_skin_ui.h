#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Label;
class SkinInfoUI;

/// Presents a skin that is new, or has the cards for its next level. It belongs to the lobby scene and is no popup.
class GetSkinUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Show the object first. `nextCount` presentations follow this one.
    void Initialize(const std::string& id, bool isNew, int nextCount, PopupCallback callback);
    void OK();

private:
    Ref<Label> _title;
    Ref<Label> _nextCount;
    Ref<SceneObject> _upgrade;
    Ref<SceneObject> _countIcon;
    Ref<SkinInfoUI> _info;
    PopupCallback _callback;
    bool _isNew = false;
};

}  // namespace brimbo
