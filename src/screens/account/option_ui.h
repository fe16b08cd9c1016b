#pragma once

#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class Label;

/// The options, in the lobby and in a match. A template may leave out everything but sound and vibration.
class OptionUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// Flips the music and the effects, each on its own.
    void OnClickedSound();
    void OnClickedVibration();
    void OnClickedPush();
    /// Asks whether to leave the match.
    void OnClickedGameOver();
    void LinkAccount();
    void Coupon();
    /// The leaderboard is the game service's, so a guest is linked to that first.
    void Rank();
    void Help();
    /// The maker's page: the settings' link "social".
    void Facebook();
    void Close() override;
    /// Shows the switches as the options stand.
    void ChangeUI();

private:
    void OnStart() override;
    void OnShow() override { ChangeUI(); }

    Ref<SceneObject> _soundOn;
    Ref<SceneObject> _soundOff;
    Ref<SceneObject> _vibrationOn;
    Ref<SceneObject> _vibrationOff;
    Ref<SceneObject> _pushOn;
    Ref<SceneObject> _pushOff;
    Ref<SceneObject> _rankIos;
    Ref<SceneObject> _rankAndroid;
    Ref<Label> _userCode;
};

}  // namespace brimbo
