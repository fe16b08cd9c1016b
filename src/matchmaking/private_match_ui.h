#pragma once

#include <functional>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"

namespace brimbo {

class InputField;
class Label;

/// The friend match. One player makes a room named after their nickname, the other enters that as the room's code,
/// and once both are in, each hands over to the matchmaking wait.
class PrivateMatchUI : public PopupCommonUI {
public:
    static constexpr size_t SHORTEST_CODE = 5;

    static void Describe(Schema& schema);
    /// The lobby's way of opening the matchmaking wait. The application connects it.
    static void GameStarter(std::function<void(bool connect, MATCH_LEAGUE)> start) { _gameStart = std::move(start); }

    void MakeRoom();
    /// Shows the field for the code.
    void JoinRoom();
    void EnterRoom();

private:
    void OnShow() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;

    void ShowPanel(const SceneObject* shown);
    void Connect();
    void OnConnected(bool success);
    void AskForRoom();
    void OnJoined(bool success);
    void HandOver();

    static inline std::function<void(bool, MATCH_LEAGUE)> _gameStart;

    Ref<SceneObject> _info;
    Ref<SceneObject> _make;
    Ref<SceneObject> _join;
    Ref<InputField> _codeInput;
    Ref<Label> _code;
    Ref<Label> _version;
    bool _making = false;  ///< This player is the host.
    bool _start = false;   ///< The room has been handed over, and outlives the window.
};

}  // namespace brimbo
