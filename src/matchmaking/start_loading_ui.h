#pragma once

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"
#include "matchmaking/tip_rotation.h"

namespace brimbo {

class Button;
class Label;
class TeamCardUI;

/// The wait from a league's start button to the play scene: it connects, finds a room, claims a side, waits for an
/// opponent, charges the fee and loads the match. Cancel leads back to the lobby until the match is made.
class StartLoadingUI : public PopupCommonUI {
public:
    /// Seconds after which a search in the first league settles for the AI, or one in any league on the server inside
    /// the game.
    static constexpr float MATCHING_TIME = 15;
    static constexpr int CONNECT_ATTEMPTS = 4;

    static void Describe(Schema& schema);
    static bool IsWaiting() { return _instance && _instance->IsShown(); }

    /// Right after showing it. With `connect` the player is in a full room already.
    void Initialize(bool connect, MATCH_LEAGUE grade);
    void Cancel();
    void Back() override {}

    /// Null until the popup has first been opened.
    static inline Ref<StartLoadingUI> _instance;

private:
    void OnCreate() override { _instance = this; }
    void OnShow() override;
    void OnUpdate() override;

    void Connect();
    void OnConnected(bool success);
    void OnJoined(bool success);
    void GiveUp();
    Task MatchingLoop();
    bool HasWaitedEnough();
    void HandOver();
    void OnFeeCharged(bool success);
    void Leave();

    static inline int _connectCount = 0;  ///< The failed attempts since this wait was last connected.

    Ref<Label> _tip;
    Ref<Label> _status;
    Ref<Button> _cancelButton;
    Ref<TeamCardUI> _ownTeam;
    TipRotation _tips;
    TaskHandle _loop;
    float _matchingTimer = 0;
    bool _matching = false;  ///< The match is made.
};

}  // namespace brimbo
