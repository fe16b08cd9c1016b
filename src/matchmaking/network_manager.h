#pragma once

#include "foundation/manager.h"
#include "match/match_types.h"
#include "matchmaking/window_callback.h"
#include "online/rooms/room_component.h"
#include "protocol/backend/backend_error.h"

namespace brimbo {

/// True when connected. False when the attempt failed, and again if the connection breaks later.
using OnConnectedMasterCallBack = WindowCallback;
/// True when in the room, with the player's properties set. False after a popup has said why not.
using OnJoinRoomCallBack = WindowCallback;

/// Gets the player into the right kind of room: against a stranger, a friend or the AI.
/// It keeps one callback of each kind, until the next replaces it or its window goes.
class NetworkManager : public Manager<NetworkManager, RoomComponent> {
public:
    static constexpr int AI_MAX_PLAYER = 1;
    static constexpr int DEFAULT_MAX_PLAYER = 2;
    static constexpr int SURVIVAL_MAX_PLAYER = 2;
    static constexpr int ELIMINATION_MAX_PLAYER = 2;
    /// Only clients of the same version meet.
    static constexpr const char* VERSION = "1.3.2";

    static void Initialize();

    static void ConnectMaster(OnConnectedMasterCallBack callback);
    /// Joins a waiting player of the same level, or makes a room to wait in. A beginner gets an AI room instead.
    static void JoinRoom(GAME_TYPE type, OnJoinRoomCallBack callback);
    static void CreateAIRoom();
    static void CreateFriendRoom(std::string roomName, OnJoinRoomCallBack callback);
    static void JoinFriendRoom(std::string roomName, OnJoinRoomCallBack callback);
    /// Tells the room which characters this player brings.
    static void SetPlayerProperties();

    /// True when the last connection failed for what another try at once would meet again, which a popup has said:
    /// the server speaks another version, or has given this account all the room tickets it may for now.
    static bool AnotherTryIsUseless() { return _otherVersion || _refused; }

    /// For a window that has handed over to the match but is still on screen.
    static void ForgetCallbacks();

private:
    void OnUpdate() override;

    void OnConnectedToMaster() override;
    void OnConnectionFailed(DisconnectCause cause) override;
    void OnTicketRefused(std::optional<BACKEND_ERROR> why);
    void OnJoinedRoom() override;
    void OnRandomJoinFailed(const RoomFailure& failure) override;
    void OnJoinRoomFailed(const RoomFailure& failure) override;
    void OnCreateRoomFailed(const RoomFailure& failure) override;
    static void ReportFailure(std::string_view textKey, const RoomFailure& failure);

    static inline OnJoinRoomCallBack _joinRoomCallBack;
    static inline OnConnectedMasterCallBack _connectedMasterCallBack;
    static inline int _connectAttempt = 0;
    static inline bool _otherVersion = false;  // so that only the last one's ticket connects
    static inline bool _refused = false;
    GAME_TYPE _gameType = GAME_TYPE::SURVIVAL;
};

}  // namespace brimbo
