#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class CardBar;
class Image;
class Label;
class SkinUI;
class StatSheet;
struct Skin_Data;
struct UserSkinData;
enum class UPGRADE_END;

/// Everything about one skin: figure, level, stats and skill, with the buttons to upgrade and to field it.
class SkinInfoUI : public Component {
public:
    static void Describe(Schema& schema);

    /// `parent` is null outside the skins window.
    void Initialize(const Skin_Data* data, SkinUI* parent);
    void Upgrade();
    void Mount();
    /// Shows or hides what the skill does.
    void ShowDescription();
    void ShowStatsInfo();
    void Close();

private:
    void ShowLevel(const UserSkinData* owned);
    void ShowUpgrade(const UserSkinData* owned);
    void ShowSkill();
    void ShowFigure();
    void ShowMounted();
    void OnUpgraded(UPGRADE_END end);

    const Skin_Data* _data = nullptr;
    Ref<SkinUI> _parent;
    bool _isUpgradable = false;

    Ref<Label> _level;
    Ref<CardBar> _cardBar;
    Ref<StatSheet> _statSheet;
    Ref<Label> _skillName;
    Ref<Label> _command;
    Ref<SceneObject> _upgrade;
    Ref<Label> _upgradeCost;
    Ref<SceneObject> _upgradeMax;

    // A template may leave these out.
    Ref<Label> _name;
    Ref<SceneObject> _upgradeLock;
    /// Without it the figure takes the whole screen.
    Ref<Image> _preview;
    Ref<SceneObject> _skillDescription;
    Ref<Label> _skillDescriptionText;
    Ref<SceneObject> _mountButton;
    Ref<SceneObject> _mounted;
};

}  // namespace brimbo
