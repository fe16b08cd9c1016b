/*
 * Drives NetworkManager against a room server in the same process, with a second client to host,
 * join or fill rooms. Calls take a callback bound to a window, which notes each answer. Nothing
 * arrives until time runs, so a test makes a call, lets Answers run half a second and compares
 * what was noted. Since Answers also empties the notes, an answer left unread would show up in the
 * next comparison.
 */
#include "matchmaking/network_manager.h"

#include <gmock/gmock.h>

#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/text/string_manager.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"
#include "scenario/user.h"
#include "server/rooms/local_room_server.h"

namespace brimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class NetworkManagerTest : public testing::Test {
protected:
    NetworkManagerTest() {
        // The server is looked up at each connection, so a test may replace it and connect to the
        // new one.
        RoomClient::Connector([this] { return server->Connect(); });
        NetworkManager::Initialize();
        NetworkManager::ConnectMaster(Noting());
        other.Connect(server->Connect(), NetworkManager::VERSION);
        // Takes the answer to the first connection out of the notes, so that the tests start with
        // none. An ASSERT would not compile in a constructor.
        EXPECT_THAT(Answers(), ElementsAre(true));
    }

    WindowCallback Noting() {
        return {window, [this](bool success) { _answers.push_back(success); }};
    }

    /// Lets the server answer, and returns what the window has been told since the last call.
    std::vector<bool> Answers() {
        RunSeconds(0.5f);
        return std::exchange(_answers, {});
    }

    StartedSandbox game;
    std::optional<server::LocalRoomServer> server{std::in_place};
    Ref<Component> window = &SceneObject::Create("Window").Add<Component>();
    RoomSession other;
    Room& room = RoomClient::CurrentRoom();

private:
    std::vector<bool> _answers;
    // The second client is not run by RoomClient. Without this it would not take in what the
    // server sends it.
    Subscription _runOther = World::On(Phase::MESSAGES).Connect([this] { other.Receive(Time::Delta()); });
};

// What a new room must hold: the game type, the level and four zeros. GAME_TYPE::SURVIVAL appears
// as type 2, MATCH_LEAGUE::BEST as level 3.
PropertyTable FreshRoom(int type, int level) {
    return {{"gt", type}, {"ml", level}, {"ht", 0}, {"at", 0}, {"hg", 0}, {"ag", 0}};
}

TEST_F(NetworkManagerTest, ABeginnerGoesStraightToAnAiRoomWithThePropertiesAlreadySet) {
    UserManager::MySkinID("maid");
    UserManager::AISkinID("nova");
    UserManager::AddUserSkinData({"maid", 3});
    UserManager::AddUserSkinData({"nova", 5});
    UserManager::UpStaffLevel(STAFF_ATTRIBUTE::SKIN_LEVEL);
    PropertyTable seen;

    // The properties are copied inside the callback, which proves that they are set by the time
    // the window hears of the room.
    NetworkManager::JoinRoom(GAME_TYPE::DEFAULT, {window, [&](bool) { seen = RoomClient::LocalPlayer().properties; }});
    EXPECT_TRUE(UserManager::AiGame());
    Answers();
    EXPECT_EQ(seen, PropertyTable({{"t", 0}, {"sk", "maid"}, {"ask", "nova"}, {"mylv", 3}, {"ailv", 5}, {"uplv", 1}}));
    EXPECT_EQ(room.MaxPlayers(), 1);
    EXPECT_FALSE(room.Open());
    EXPECT_EQ(room.Properties(), FreshRoom(0, 0));
}

TEST_F(NetworkManagerTest, ASearchWaitsInARoomOfItsOwnUnlessSomebodyOfTheSameLevelDoes) {
    // The waiting room has type 0 and level 3. The first search differs in level and the second in
    // type, so both get rooms of their own. The third matches and makes two players.
    other.CreateRoom("waiting", {.properties = FreshRoom(0, 3), .lobbyKeys = {"gt", "ml"}});
    const std::tuple<MATCH_LEAGUE, GAME_TYPE, PropertyTable, bool, int> cases[] = {
        {MATCH_LEAGUE::HIGH, GAME_TYPE::DEFAULT, FreshRoom(0, 2), false, 1},
        {MATCH_LEAGUE::BEST, GAME_TYPE::SURVIVAL, FreshRoom(2, 3), true, 1},
        {MATCH_LEAGUE::BEST, GAME_TYPE::DEFAULT, FreshRoom(0, 3), true, 2},
    };
    for (const auto& [league, type, properties, open, players] : cases) {
        UserManager::_currentMatchLeague = league;
        // The join has to wait for the connection, so it starts in that callback. It alone uses
        // Noting, hence the single answer.
        NetworkManager::ConnectMaster({window, [&, type = type](bool) { NetworkManager::JoinRoom(type, Noting()); }});
        EXPECT_THAT(Answers(), ElementsAre(true));
        EXPECT_EQ(room.Properties(), properties);
        EXPECT_EQ(std::tuple(room.Open(), room.PlayerCount(), room.MaxPlayers()), std::tuple(open, players, 2));
    }
    EXPECT_EQ(PopupManager::GetCount(), 0);
}

TEST_F(NetworkManagerTest, AFriendRoomIsFoundByItsNameOnly) {
    NetworkManager::CreateFriendRoom("Striker", Noting());
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_FALSE(room.Open());
    EXPECT_EQ(room.Properties(), FreshRoom(0, 1));

    room.Open(true);
    // The room is open by now and the filter is empty, so a miss means that the room is not
    // offered to random searches.
    other.JoinRandomRoom({});
    Answers();
    EXPECT_FALSE(other.InRoom());
    other.JoinRoom("Striker");
    Answers();
    EXPECT_EQ(room.PlayerCount(), 2);
}

TEST_F(NetworkManagerTest, EachFailureHasItsPopup) {
    const auto expectPopup = [this](std::string_view key) {
        EXPECT_THAT(Answers(), ElementsAre(false)) << key;
        EXPECT_THAT(User::ReadAll(), Contains(StringManager::GetString(key)));
        // Clears the popup, or its text could satisfy a later check.
        PopupManager::ResetAll();
    };
    const auto hostWith = [this](RoomOptions options) {
        // A new connection takes the host out of the previous room, which frees the name Keeper
        // for the next one.
        other.Connect(server->Connect(), NetworkManager::VERSION);
        Answers();
        other.CreateRoom("Keeper", std::move(options));
    };

    NetworkManager::JoinFriendRoom("Keeper", Noting());
    expectPopup("game_does_not_exist");
    hostWith({.open = false});
    NetworkManager::JoinFriendRoom("Keeper", Noting());
    expectPopup("game_closed");
    // The host fills the one seat, so the room is full though open.
    hostWith({.maxPlayers = 1});
    NetworkManager::JoinFriendRoom("Keeper", Noting());
    expectPopup("game_full");
    // Relies on the room from the step above, which still holds the name.
    NetworkManager::CreateFriendRoom("Keeper", Noting());
    expectPopup("create_room_failed");
    RoomClient::Disconnect();
    NetworkManager::JoinFriendRoom("Keeper", Noting());
    expectPopup("join_room_failed");
}

TEST_F(NetworkManagerTest, ADropIsReportedOnlyToAWindowThatStillWaits) {
    SceneObject& object = window->Object();
    const auto dropAfter = [&](const std::function<void()>& change) {
        server.emplace();
        NetworkManager::ConnectMaster(Noting());
        // Drains the answer to the connection, so that what is returned below can come from the
        // drop alone.
        Answers();
        change();
        server.reset();
        return Answers();
    };
    const auto hideAndShowAgain = [&] {
        object.SetActive(false);
        // A frame passes while the window is hidden. Being shown again does not bring its callback
        // back.
        RunFrames(1);
        object.SetActive(true);
    };

    EXPECT_THAT(dropAfter([] {}), ElementsAre(false));
    EXPECT_THAT(dropAfter(hideAndShowAgain), IsEmpty());
    EXPECT_THAT(dropAfter(NetworkManager::ForgetCallbacks), IsEmpty());
    // This comes last because the window is gone afterwards.
    EXPECT_THAT(dropAfter([&] { object.Destroy(); }), IsEmpty());
}

}  // namespace
}  // namespace brimbo
