#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
#include "match/flow/room_properties.h"
#include "matchmaking/network_manager.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/match/match_venue.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"

namespace brimbo {

/// A signed-in player past the beginner's matches, the real backend and room service, and a second room client.
class MatchmakingTest : public testing::Test {
protected:
    static constexpr int START_COINS = 1000;

    MatchmakingTest() {
        venue.Connect({.opponents = MATCH_LEVEL::MIDDLE});
        RoomClient::Disconnect();
        RoomClient::Nickname("");
        RoomClient::Connector([this] { return ++attempts, rooms ? rooms->Connect() : Unanswered(); });
        server.Wallet(me, {.coins = START_COINS});
        ConnectOther();
    }

    /// Afresh, as the room service drops a client that waits long before it asks for a room.
    void ConnectOther() {
        other.Connect(rooms->Connect(), NetworkManager::VERSION);
        RunFrames(5);
    }

    /// The room service drops everybody, and is back at once.
    void RestartRooms() { rooms.emplace(); }

    static bool ReachesTheMatch(float seconds = 2) {
        RunUntil([] { return RoomClient::Paused(); }, seconds);
        AwaitAnswers();
        return RunUntil([] { return Scenes::Current() == "PlayScene"; }, 1);
    }

    int Spent() { return START_COINS - server.Wallet(me).coins; }

    TestServer server;
    MatchVenue venue{OnServer(server.Access())};
    const std::string me = SignInAsGuest();
    std::optional<server::LocalRoomServer> rooms{std::in_place};
    RoomSession other;
    Room& room = RoomClient::CurrentRoom();
    int attempts = 0;

private:
    static std::unique_ptr<RoomLink> Unanswered() { return server::LocalRoomServer().Connect(); }

    Subscription _runOther = World::On(Phase::MESSAGES).Connect([this] { other.Receive(Time::Delta()); });
};

}  // namespace brimbo
