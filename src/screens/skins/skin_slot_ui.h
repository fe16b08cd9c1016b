#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class CardBar;
class Label;
class SkinIcon;
class SkinUI;
class StatSheet;
struct UserSkinData;

/// One of the team's two places: the player's own, or the partner's.
class SkinSlotUI : public Component {
public:
    static void Describe(Schema& schema);

    void Initialize(bool user, SkinUI* parent);
    /// Puts the window's selected skin here, and selects the one that makes way.
    void Mount();
    /// Whether its button asks to put the selected skin here.
    void OfferSwap(bool offered);

    /// A skin was mounted since the last save.
    static inline bool _changed = false;

private:
    void OnUpdate() override;

    Ref<SceneObject> _swap;
    Ref<Label> _name;
    Ref<Label> _lv;
    Ref<Label> _skill;
    Ref<Label> _command;
    Ref<SkinIcon> _icon;
    Ref<CardBar> _cardBar;
    Ref<StatSheet> _statSheet;
    Ref<SkinUI> _parent;
    const UserSkinData* _data = nullptr;
    bool _user = true;
    /// As last drawn.
    float _rate = -1;
};

}  // namespace brimbo
