#pragma once

#include "screens/widgets/account_window.h"

namespace brimbo {

class InputField;
class Label;

/// The first nickname, which is free and cannot be skipped ("Prefab/UI/NicknameSettingUI"), or a change of it for
/// coins ("Prefab/UI/NicknameSettingUI_edit").
class NicknameSettingUI : public AccountWindow {
public:
    static void Describe(Schema& schema);

    /// `randomCreate` is for the first name, and proposes one. `callback` hears true when the window closes.
    void Initialize(bool randomCreate, PopupCallback callback);
    void Send();
    /// Charges for the name that the backend has just taken.
    void Back() override;
    void Close() override { Finish(true); }

private:
    void OnRenamed();

    Ref<InputField> _input;
    Ref<Label> _cost;
    bool _useCost = false;
    /// Coins.
    int _changeCost = 0;
};

}  // namespace brimbo
