#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace brimbo {

class CardBar;
class Label;
class SkinIcon;
class SkinUI;
struct Skin_Data;

/// The card of one owned skin in the skins window.
class SkinCell : public Component {
public:
    static void Describe(Schema& schema);

    void Initialize(const Skin_Data& data, SkinUI* parent);
    /// Does nothing for an id that is not in the catalogue.
    void Initialize(std::string_view id, SkinUI* parent);
    void Select();

    /// Redraws the cards on show: all of them, or those of one skin.
    static void Refresh(const Skin_Data* data = nullptr);

private:
    void OnCreate() override;
    void OnUpdate() override { ShowMarks(); }
    void ShowMarks();
    bool IsMarkedNew() const;

    static inline std::vector<Ref<SkinCell>> _list;

    Ref<Label> _level;
    Ref<SkinIcon> _icon;
    Ref<CardBar> _cardBar;
    Ref<SceneObject> _newIcon;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _myIcon;
    Ref<SceneObject> _aiIcon;
    const Skin_Data* _data = nullptr;
    Ref<SkinUI> _parent;
    /// It has the cards for its next level.
    bool _isUpgrade = false;
};

}  // namespace brimbo
