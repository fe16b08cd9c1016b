/*
 * Connects to the room service and finds or makes a room, handing each outcome to a stored window
 * callback. ConnectMaster may fetch a ticket first, and its outcome arrives in
 * OnConnectedToMaster, OnConnectionFailed or OnTicketRefused. The calls that enter a room are
 * answered later too: OnJoinedRoom reports true and ReportFailure false, while a random search
 * that finds nothing goes on to make a room. JoinRoom and CreateAIRoom work through _instance, so
 * Initialize has to run first.
 */
#include "matchmaking/network_manager.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "match/flow/room_properties.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_connection.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr int EMPTY_ROOM_MILLISECONDS = 5;
constexpr const char* TEST_VERSION = "TEST";

// Both the random search and the rooms made here take their properties from this, so a room made
// after a failed search carries what the next player's search asks for.
PropertyTable LobbyProperties(GAME_TYPE type, MATCH_LEVEL level) {
    return {{RoomProperties::GAME_TYPE, type}, {RoomProperties::MATCHING_LEVEL, level}};
}

// A room starts closed, and the lobby opens it once its maker has claimed a side: so two never claim the same one.
RoomOptions ClosedRoom(int maxPlayers, GAME_TYPE type, MATCH_LEVEL level) {
    RoomOptions options{.maxPlayers = maxPlayers,
                        .open = false,
                        .emptyRoomMilliseconds = EMPTY_ROOM_MILLISECONDS,
                        .properties = LobbyProperties(type, level),
                        .lobbyKeys = {RoomProperties::GAME_TYPE, RoomProperties::MATCHING_LEVEL}};
    // Zero marks a side as free: ClaimSide takes home when it reads 0 there, and writes 1 for the
    // side it took.
    options.properties.Merge({{RoomProperties::HOME_TEAM, 0},
                              {RoomProperties::AWAY_TEAM, 0},
                              {RoomProperties::HOME_GOAL, 0},
                              {RoomProperties::AWAY_GOAL, 0}});
    return options;
}

std::optional<int> MaxPlayers(GAME_TYPE type) {
    switch (type) {
        case GAME_TYPE::DEFAULT: return NetworkManager::DEFAULT_MAX_PLAYER;
        case GAME_TYPE::ELIMINATION: return NetworkManager::ELIMINATION_MAX_PLAYER;
        case GAME_TYPE::SURVIVAL: return NetworkManager::SURVIVAL_MAX_PLAYER;
    }
    return std::nullopt;
}

std::string_view CreateFailureKey(RoomError code) {
    switch (code) {
        case RoomError::TOO_MANY_ROOMS: return "rooms_too_many";
        case RoomError::SERVER_FULL: return "server_full";
        default: return "create_room_failed";
    }
}

std::string_view JoinFailureKey(RoomError code) {
    switch (code) {
        case RoomError::GAME_DOES_NOT_EXIST: return "game_does_not_exist";
        case RoomError::GAME_CLOSED: return "game_closed";
        case RoomError::GAME_FULL: return "game_full";
        default: return "join_room_failed";
    }
}

// Without data for that skin, the level of a default-constructed UserSkinData stands in, so the
// property still gets a number.
int SkinLevel(std::string_view id) {
    const UserSkinData* skin = UserManager::GetUserSkinData(id);
    return skin ? skin->_level : UserSkinData{}._level;
}

}  // namespace

void NetworkManager::Initialize() {
    AdoptOrCreate("NetworkManager");
}

// The room server knows a player by a ticket that the backend signs, and which lasts minutes: so a new one each time.
void NetworkManager::ConnectMaster(OnConnectedMasterCallBack callback) {
    _connectedMasterCallBack = std::move(callback);
    // Both flags describe the latest attempt alone; left set, they would make AnotherTryIsUseless
    // stop a window from retrying after an ordinary failure.
    _otherVersion = _refused = false;
    const std::string version = ProjectGlobal::IsTest() ? TEST_VERSION : VERSION;
    if (!RoomClient::AsksForTicket()) return RoomClient::Connect(version);
    // Each request remembers its own number. If a second call raises the counter from 1 to 2
    // before the first ticket arrives, that answer finds 1 != 2 and is dropped, so just the newest
    // connects.
    const int attempt = ++_connectAttempt;
    ServerManager::GetRoomTicket(
        [version, attempt](const std::optional<std::string>& ticket, std::optional<BACKEND_ERROR> why) {
            if (attempt != _connectAttempt) return;
            if (ticket) return RoomClient::Connect(version, *ticket);
            _instance->OnTicketRefused(why);
        });
}

// The call has no arguments to be wrong, so a server that calls it invalid does not know it: an older one. One that
// says to wait has given this account as many tickets as it may have for now, which no honest game comes near.
void NetworkManager::OnTicketRefused(std::optional<BACKEND_ERROR> why) {
    // An empty reason also enters this branch, because an empty optional differs from any value,
    // and ends as UNREACHABLE.
    if (why != BACKEND_ERROR::TOO_MANY_ATTEMPTS) {
        return OnConnectionFailed(why == BACKEND_ERROR::INVALID_REQUEST ? DisconnectCause::OTHER_VERSION
                                                                        : DisconnectCause::UNREACHABLE);
    }
    Log::Warning("Rooms: no more tickets for this account for now");
    // Set before the callback runs, because the window's handler asks AnotherTryIsUseless to
    // choose between retrying and giving up.
    _refused = true;
    PopupManager::OkPopUp("rooms_too_many");
    _connectedMasterCallBack(false);
}

void NetworkManager::JoinRoom(GAME_TYPE type, OnJoinRoomCallBack callback) {
    // Kept for the steps that get no type as an argument: CreateAIRoom, and OnRandomJoinFailed
    // once the search has come back empty.
    _instance->_gameType = type;
    _joinRoomCallBack = std::move(callback);
    if (ProjectGlobal::IsTest() || UserManager::GetMatchingAI()) return CreateAIRoom();
    RoomClient::JoinRandomRoom(LobbyProperties(type, UserManager::GetMatchingLevel()));
}

void NetworkManager::CreateAIRoom() {
    Log::Debug("Create AI ROOM");
    UserManager::AiGame(true);
    // With a limit of 1 the player alone fills the room: IsRoomFull sees 1 == 1, and the wait for
    // an opponent ends at once.
    RoomClient::CreateRoom("", ClosedRoom(AI_MAX_PLAYER, _instance->_gameType, UserManager::GetMatchingLevel()));
}

void NetworkManager::CreateFriendRoom(std::string roomName, OnJoinRoomCallBack callback) {
    _joinRoomCallBack = std::move(callback);
    RoomOptions options = ClosedRoom(DEFAULT_MAX_PLAYER, GAME_TYPE::DEFAULT, MATCH_LEVEL::MIDDLE);
    // The friend joins by the room's name, so random searches need not find it.
    options.visible = false;
    RoomClient::CreateRoom(std::move(roomName), std::move(options));
}

void NetworkManager::JoinFriendRoom(std::string roomName, OnJoinRoomCallBack callback) {
    _joinRoomCallBack = std::move(callback);
    RoomClient::JoinRoom(std::move(roomName));
}

void NetworkManager::SetPlayerProperties() {
    // Emptied first, so that nothing set for an earlier room stays beside the keys below. HOME is
    // just a starting value, which ClaimSide changes to AWAY when home is taken.
    RoomClient::LocalPlayer().properties.Clear();
    RoomClient::SetPlayerProperties({
        {PlayerProperties::TEAM, TEAM_TYPE::HOME},
        {PlayerProperties::SKIN, UserManager::MySkinID()},
        {PlayerProperties::AI_SKIN, UserManager::AISkinID()},
        {PlayerProperties::MY_LEVEL, SkinLevel(UserManager::MySkinID())},
        {PlayerProperties::AI_LEVEL, SkinLevel(UserManager::AISkinID())},
        {PlayerProperties::UP_LEVEL, UserManager::GetStaffLevel(STAFF_ATTRIBUTE::SKIN_LEVEL)},
    });
}

void NetworkManager::ForgetCallbacks() {
    _joinRoomCallBack = {};
    _connectedMasterCallBack = {};
}

// Windows are pooled: one that is shown again must not get the answers to what it asked last time.
void NetworkManager::OnUpdate() {
    // IsWanted looks at the window's present state, so a callback has to be dropped while its
    // window is hidden; once shown again, the window would count as wanting it.
    if (!_joinRoomCallBack.IsWanted()) _joinRoomCallBack = {};
    if (!_connectedMasterCallBack.IsWanted()) _connectedMasterCallBack = {};
}

void NetworkManager::OnConnectedToMaster() {
    Log::Debug("Conneted To Master");
    // The callback is kept after this call, so a connection that breaks later reaches the same
    // handler with false.
    _connectedMasterCallBack(true);
}

void NetworkManager::OnConnectionFailed(DisconnectCause cause) {
    Log::Warning("Rooms: {}", CauseText(cause));
    _otherVersion = cause == DisconnectCause::OTHER_VERSION;
    if (_otherVersion) PopupManager::OkPopUp("rooms_other_version");
    _connectedMasterCallBack(false);
}

void NetworkManager::OnJoinedRoom() {
    Log::Debug("JoinRoom Success");
    // Has to come before the callback, whose window calls ClaimSide: done afterwards, the clearing
    // would wipe out the claimed side.
    SetPlayerProperties();
    _joinRoomCallBack(true);
}

void NetworkManager::OnRandomJoinFailed(const RoomFailure&) {
    Log::Debug("RandomJoinRoom Failed");
    const std::optional<int> maxPlayers = MaxPlayers(_gameType);
    // If the window went away during the search, no room is made, as nobody is left to wait in it.
    if (!maxPlayers || !_joinRoomCallBack.IsWanted()) return;
    RoomOptions options = ClosedRoom(*maxPlayers, _gameType, UserManager::GetMatchingLevel());
    // A DEFAULT room stays closed until its maker has claimed a side; the other types open at
    // once.
    options.open = _gameType != GAME_TYPE::DEFAULT;
    RoomClient::CreateRoom("", std::move(options));
}

void NetworkManager::OnJoinRoomFailed(const RoomFailure& failure) {
    ReportFailure(JoinFailureKey(failure.code), failure);
}
void NetworkManager::OnCreateRoomFailed(const RoomFailure& failure) {
    ReportFailure(CreateFailureKey(failure.code), failure);
}

void NetworkManager::ReportFailure(std::string_view textKey, const RoomFailure& failure) {
    PopupManager::OkPopUp(textKey);
    Log::Error("{}", failure.message);
    _joinRoomCallBack(false);
}

}  // namespace brimbo
