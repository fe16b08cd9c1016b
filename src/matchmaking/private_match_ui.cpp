#include "matchmaking/private_match_ui.h"

#include "base/text.h"
#include "engine/os/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "matchmaking/network_manager.h"
#include "matchmaking/side_claim.h"
#include "online/rooms/room_client.h"

namespace brimbo {

void PrivateMatchUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("info", &PrivateMatchUI::_info)
        .Field("make", &PrivateMatchUI::_make)
        .Field("join", &PrivateMatchUI::_join)
        .Field("codeInput", &PrivateMatchUI::_codeInput)
        .Field("code", &PrivateMatchUI::_code)
        .Field("version", &PrivateMatchUI::_version)
        .Action("MakeRoom", &PrivateMatchUI::MakeRoom)
        .Action("JoinRoom", &PrivateMatchUI::JoinRoom)
        .Action("EnterRoom", &PrivateMatchUI::EnterRoom);
}

void PrivateMatchUI::OnShow() {
    _making = _start = false;
    ShowPanel(_info);
    _codeInput->Text("");
    _code->PlainText(UserManager::GetNickName());
}

void PrivateMatchUI::OnStart() {
    _version->Text("Ver" + std::string(Device::APP_VERSION));
}

void PrivateMatchUI::OnUpdate() {
    if (!_start && IsRoomFull()) return HandOver();
    if (_making && !PopupManager::IsLoading() && !RoomClient::IsConnected()) MakeRoom();
}

void PrivateMatchUI::OnHide() {
    if (!_start) RoomClient::Disconnect();
}

void PrivateMatchUI::ShowPanel(const SceneObject* shown) {
    for (SceneObject* panel : {_info, _make, _join}) panel->SetActive(panel == shown);
}

void PrivateMatchUI::MakeRoom() {
    _making = true;
    PopupManager::EnableLoadingUI();
    Connect();
}

void PrivateMatchUI::JoinRoom() {
    _making = false;
    ShowPanel(_join);
}

void PrivateMatchUI::EnterRoom() {
    if (Text::Length(_codeInput->Text()) < SHORTEST_CODE) return PopupManager::OkPopUp("invalid_room_code");
    _making = false;
    PopupManager::EnableLoadingUI();
    RoomClient::IsConnected() ? AskForRoom() : Connect();
}

void PrivateMatchUI::Connect() {
    // The friend hands over as soon as the room is full, and must have the name by then.
    RoomClient::Nickname(UserManager::GetNickName());
    NetworkManager::ConnectMaster({this, &PrivateMatchUI::OnConnected});
}

void PrivateMatchUI::OnConnected(bool success) {
    if (success) return AskForRoom();
    // Nobody was waiting for an answer. A host who was waiting for the friend makes the room again, in OnUpdate; a
    // guest whom the room service let go after a wrong code connects again with the next one.
    if (!PopupManager::IsLoading()) return;
    PopupManager::DisableLoadingUI();
    if (!NetworkManager::AnotherTryIsUseless()) PopupManager::OkPopUp("connected_failed");
    if (_making) Close();
}

void PrivateMatchUI::AskForRoom() {
    const OnJoinRoomCallBack onJoined{this, &PrivateMatchUI::OnJoined};
    if (_making) return NetworkManager::CreateFriendRoom(UserManager::GetNickName(), onJoined);
    NetworkManager::JoinFriendRoom(_codeInput->Text(), onJoined);
}

void PrivateMatchUI::OnJoined(bool success) {
    PopupManager::DisableLoadingUI();
    if (success) ClaimSide();
    if (_making) success ? ShowPanel(_make) : Close();
}

void PrivateMatchUI::HandOver() {
    _start = true;
    _gameStart(true, MATCH_LEAGUE::FRIEND);
    // Afterwards, because starting any game clears it.
    UserManager::_isFriendMode = true;
    if (IsShown()) Close();
}

}  // namespace brimbo
