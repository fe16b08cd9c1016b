#include "matchmaking/start_loading_ui.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/sound/sound_manager.h"
#include "match/hud/team_card_ui.h"
#include "matchmaking/network_manager.h"
#include "matchmaking/side_claim.h"
#include "online/backend/server_link.h"
#include "online/rooms/room_client.h"
#include "services/platform/platform_manager.h"
#include "services/priced.h"
#include "services/requests.h"

namespace brimbo {
namespace {

int EntryFee() {
    // The video is offered in place of the first league's fee, and is worth no more than that.
    const bool waived = UserManager::_matchAds && UserManager::_currentMatchLeague == MATCH_LEAGUE::NORMAL;
    return waived || !UserManager::_matchFee ? 0 : UserManager::_matchFee->GetIntValue();
}

// On a shared server an opponent comes to the higher leagues in the end. Nobody comes to the one inside the game, where
// they would otherwise never start.
bool MaySettleForAI() {
    if (UserManager::GetEnableAI()) return true;
    return !ServerLink::IsShared() && UserManager::_currentMatchLeague != MATCH_LEAGUE::FRIEND;
}

void CloseRoom() {
    RoomClient::CurrentRoom().Visible(false);
    RoomClient::CurrentRoom().Open(false);
}

/// Somebody may be joining at this very moment, so who is in the room is known only once the server has closed it.
/// Once somebody is in there is no more waiting: their characters may be ahead of the server's answer.
Task CloseRoomForGood() {
    const Room& room = RoomClient::CurrentRoom();
    while (!IsRoomFull() && (room.Open() || !room.WritesConfirmed())) {
        // The lobby opens the room again whenever it hears of a claimed side.
        if (room.Open()) CloseRoom();
        co_await Wait::NextFrame();
    }
}

}  // namespace

void StartLoadingUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("tip", &StartLoadingUI::_tip)
        .Field("status", &StartLoadingUI::_status)
        .Field("cancelButton", &StartLoadingUI::_cancelButton)
        .Field("ownTeam", &StartLoadingUI::_ownTeam)
        .Action("Cancel", &StartLoadingUI::Cancel);
}

void StartLoadingUI::OnShow() {
    _matching = false;
    _cancelButton->Interactable(true);
}

void StartLoadingUI::Initialize(bool connect, MATCH_LEAGUE grade) {
    _matchingTimer = 0;
    _connectCount = 0;
    UserManager::_currentMatchLeague = grade;
    _tips.Start();
    _tip->Key(_tips.Key());
    _ownTeam->ShowProfile();
    RoomClient::Nickname(UserManager::GetNickName());

    if (connect) {
        _loop = StartTask(MatchingLoop());
    } else {
        Connect();
    }
    if (!UserManager::_noAds) PlatformManager::GoogleAds().Request();
}

void StartLoadingUI::OnUpdate() {
    if (_tips.Advance(Time::Delta())) _tip->Key(_tips.Key());
}

void StartLoadingUI::Connect() {
    _status->Key("wait_connecting");
    NetworkManager::ConnectMaster({this, &StartLoadingUI::OnConnected});
}

// The server closes a room that has waited five minutes for an opponent, and the wait goes on in a new one: so only
// the tries since the last connection count.
void StartLoadingUI::OnConnected(bool success) {
    if (success) {
        _connectCount = 0;
        return NetworkManager::JoinRoom(GAME_TYPE::DEFAULT, {this, &StartLoadingUI::OnJoined});
    }
    // A connection that breaks during the wait takes its room with it.
    _loop.Stop();
    Log::Error("Retry Connected");
    // Another try would only be told the same.
    if (NetworkManager::AnotherTryIsUseless()) return GiveUp();
    ++_connectCount < CONNECT_ATTEMPTS ? Connect() : GiveUp();
}

void StartLoadingUI::OnJoined(bool success) {
    if (!success) {
        Log::Error("connect failed");
        return GiveUp();
    }
    ClaimSide();
    _loop.Stop();
    _loop = StartTask(MatchingLoop());
}

// Nothing more happens until Cancel, so the room service need not hold a place for us.
void StartLoadingUI::GiveUp() {
    RoomClient::Disconnect();
    PopupManager::DisableLoadingUI();
    _status->Key("wait_offline");
}

Task StartLoadingUI::MatchingLoop() {
    _status->Key("wait_searching");
    while (!HasWaitedEnough() && !IsRoomFull()) co_await Wait::NextFrame();
    co_await CloseRoomForGood();
    UserManager::AiGame(RoomClient::CurrentRoom().PlayerCount() < NetworkManager::DEFAULT_MAX_PLAYER);
    HandOver();
}

bool StartLoadingUI::HasWaitedEnough() {
    if (!MaySettleForAI()) return false;
    if (_matchingTimer > MATCHING_TIME) return true;
    _matchingTimer += Time::Delta();
    return false;
}

void StartLoadingUI::HandOver() {
    CloseRoom();
    _matching = true;
    _status->Key("wait_found");
    _cancelButton->Interactable(false);
    // Whatever the opponent sends from here on is for the play scene.
    RoomClient::Paused(true);
    NetworkManager::ForgetCallbacks();
    // The fee of a search that failed here is charged again by the next one, unless it was paid after all.
    const int fee = EntryFee();
    BackendStep::RunOnce(
        BackendStep::Again("entry fee", std::to_string(fee), Requests::Charge({COIN_TYPE::DEFAULT, fee})),
        WindowCallback(this, &StartLoadingUI::OnFeeCharged));
}

// A fee that another game on the account spent meanwhile has been told as coins short, and nothing was charged.
void StartLoadingUI::OnFeeCharged(bool success) {
    if (Priced::IsUnpaid()) return Leave();
    if (!success) return PopupManager::OkPopUp("playfab_error", WindowCallback(this, [this](bool) { Leave(); }));
    UserManager::_matchAds = false;
    Scenes::LoadAsync(std::string(ProjectGlobal::PLAYSCENE_NAME));
}

void StartLoadingUI::Cancel() {
    if (!_matching) Leave();
}

void StartLoadingUI::Leave() {
    _matchingTimer = 0;
    StopAllTasks();
    RoomClient::Paused(false);
    RoomClient::Disconnect();
    Close();
    SoundManager::PlayBGM(SoundManager::LOBBY_MUSIC, true);
}

}  // namespace brimbo
