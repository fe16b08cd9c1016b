#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brimbo {

class CardBar;
class Label;
class SkinIcon;

/// One reward: coins, or cards of a skin with the total that they make.
class BoxCell : public Component {
public:
    static void Describe(Schema& schema);

    /// An empty id is coins.
    void Initialize(std::string_view skinID, int count);

private:
    Ref<SceneObject> _coinRoot;
    Ref<Label> _coin;
    Ref<SceneObject> _cardRoot;
    Ref<SkinIcon> _icon;
    Ref<Label> _name;
    Ref<Label> _count;
    Ref<CardBar> _cardBar;
    /// On a skin that the lobby has yet to present.
    Ref<SceneObject> _newTag;
};

}  // namespace brimbo
