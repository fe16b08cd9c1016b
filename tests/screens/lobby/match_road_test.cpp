// From the lobby into a match and back, over the real sockets.
#include "lobby_fixture.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

using MatchRoad = LobbyFixture;

TEST_F(MatchRoad, AFirstLeagueMatchCostsItsFeeAndEndsInTheLobbyWithThePrize) {
    Enter({.wallet = {100, 0}});
    Press("HUD/Play");
    User::Click("Bronze/Start");
    const Ref<SceneObject> search = User::Find("StartLoadingUI");
    ASSERT_TRUE(RunUntilRealTime([] { return PlayManager::GameStart(); }));
    EXPECT_EQ(BankedCoins(), 50);
    // The search's window went back to its pool as the lobby was left, not down with it.
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->ActiveInHierarchy());

    RoomClient::CurrentRoom().SetProperties({{"hg", 5}});
    ASSERT_TRUE(RunUntilRealTime(PlayScene::IsResultShown));
    Settle();
    User::Click("Result/Ok");
    AwaitLobby();
    EXPECT_EQ(BankedCoins(), 200);
    EXPECT_EQ(UserManager::_matchPoint, 1);
    EXPECT_EQ(Message(), "");
}

TEST_F(MatchRoad, TheLobbyOpensAFriendRoomOnceItsHostHasClaimedASide) {
    Enter();
    Press("HUD/Play");
    Press("Friend/Start");
    User::Click("MakeRoom/Button");
    EXPECT_TRUE(RunUntilRealTime([] { return RoomClient::InRoom() && RoomClient::CurrentRoom().Open(); }));
    EXPECT_EQ(RoomClient::CurrentRoom().Name(), UserManager::GetNickName());
}

}  // namespace
}  // namespace brimbo
