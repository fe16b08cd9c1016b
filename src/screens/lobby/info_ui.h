#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

class Label;
class RectTransform;

/// The top bar. It stays above the lobby's screens, where it offers the ways back in place of the name and options.
class InfoUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Outside the lobby it does nothing.
    static void RefreshNickname();
    void SetEnablePopupMode(bool enable);
    /// The point in the world that lies behind the coin balance.
    Vec3 GetMoneyEffectEndPos() const;

    void Back();
    void Home();
    void Option();
    void Rank();
    void NicknameChange();
    /// `tab` is as for PopupManager::ShopOpen.
    void Shop(int tab);

    static inline Ref<InfoUI> _instance;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> _league;
    Ref<SceneObject> _homeButton;
    Ref<SceneObject> _backButton;
    Ref<SceneObject> _optionButton;
    Ref<Label> _nickname;
    Ref<Label> _leaguePoint;
    Ref<RectTransform> _moneyEffectEnd;
    bool _popupMode = true;
};

}  // namespace brimbo
