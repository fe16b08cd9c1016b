#include "foundation/tables/data_manager.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/player/player.h"
#include "matchmaking/start_loading_ui.h"
#include "matchmaking_fixture.h"
#include "online/backend/server_link.h"
#include "online/rooms/udp_link.h"
#include "services/server_manager.h"
#include "support/scripted_server.h"

namespace brimbo {
namespace {

using enum MATCH_LEAGUE;

constexpr int NORMAL_FEE = 50;
constexpr int HIGH_FEE = 200;

class StartLoading : public MatchmakingTest {
protected:
    static void Search(MATCH_LEAGUE league) {
        UserManager::_matchFee = &DataManager::GetEtcData(league == NORMAL ? "bronze_fee" : "silver_fee");
        PopupManager::Open("Prefab/UI/StartLoadingUI")->Get<StartLoadingUI>()->Initialize(false, league);
    }

    /// Until the player waits in a room, which is then opened as the lobby would.
    void WaitInOwnRoom() {
        ASSERT_TRUE(RunUntil([&] { return RoomClient::InRoom() && room.Properties().Int("ht") == 1; }, 2));
        room.Open(true);
    }
};

TEST_F(StartLoading, AWaitingOpponentIsJoinedOnTheAwaySideForOneFee) {
    const PropertyTable waiting{{"gt", 0}, {"ml", MATCH_LEVEL::HIGH}, {"ht", 1}, {"at", 0}};
    other.CreateRoom("", {.maxPlayers = 2, .properties = waiting, .lobbyKeys = {"gt", "ml"}});
    UserManager::AiGame(true);
    Search(HIGH);
    ASSERT_TRUE(ReachesTheMatch());

    EXPECT_EQ(ObjectManager::LocalTeam(), TEAM_TYPE::AWAY);
    EXPECT_FALSE(UserManager::AiGame());
    EXPECT_EQ(Spent(), HIGH_FEE);
    Room& theirs = other.CurrentRoom();
    EXPECT_EQ(theirs.Properties().Int("at"), 1);
    EXPECT_EQ(theirs.Players().back().nickname, "Robin");
    EXPECT_FALSE(theirs.Open() || theirs.Visible());
}

TEST_F(StartLoading, TheFirstLeagueSettlesForTheAiAfterFifteenSecondsAndShowsWhoPlays) {
    UserManager::UpStaffLevel(STAFF_ATTRIBUTE::SKIN_LEVEL);
    Search(NORMAL);
    WaitInOwnRoom();
    EXPECT_FALSE(ReachesTheMatch(13.5f));
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_TRUE(UserManager::AiGame());
    EXPECT_EQ(Spent(), NORMAL_FEE);

    ASSERT_TRUE(RunUntil([] { return User::Find("Matching"); }, 1));
    EXPECT_EQ(User::Read("Matching/Seconds"), "3 sec");
    EXPECT_EQ(User::Read("Matching/Home/Main/Level"), "Lv. 2");
    EXPECT_EQ(User::Read("Matching/Away/TeamName"), ObjectManager::GetMainPlayer(TEAM_TYPE::AWAY)->Nickname());
}

TEST_F(StartLoading, AHumanWhoJoinsJustAsTheWaitRunsOutGetsAMatchOfTwo) {
    Search(NORMAL);
    WaitInOwnRoom();
    // Held back, the news of the join is still on its way when the wait gives up.
    RunSeconds(14);
    RoomClient::Paused(true);
    ConnectOther();
    other.JoinRandomRoom({});
    ASSERT_TRUE(RunUntil([&] { return other.InRoom(); }, 1));
    const ObjectId theirHuman = other.CurrentRoom().LocalId() * OBJECT_IDS_PER_PLAYER + 1;
    other.Connection().Send(msg::Spawn{theirHuman, false, "Prefab/Player/Player", {}, Quat(), {TEAM_TYPE::AWAY, 1}});
    ASSERT_TRUE(RunUntil([&] { return !room.Open(); }, 2));
    ASSERT_EQ(room.PlayerCount(), 1);
    RunFrames(3);
    RoomClient::Paused(false);

    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_FALSE(UserManager::AiGame());
    EXPECT_TRUE(RunUntil([&] { return RoomClient::Find(theirHuman) != nullptr; }, 1));
}

TEST_F(StartLoading, HigherLeaguesWaitUntilCancelledWhichCostsNothing) {
    Search(HIGH);
    WaitInOwnRoom();
    User::PressBack();
    EXPECT_FALSE(ReachesTheMatch(40));
    User::Click("Cancel");
    RunFrames(5);
    EXPECT_FALSE(StartLoadingUI::IsWaiting());
    EXPECT_EQ(rooms->RoomCount(), 0u);
    EXPECT_EQ(Spent(), 0);
}

// The server closes a room that has waited long for nobody, and the wait goes on in a new one for as long as it takes.
TEST_F(StartLoading, AWaitOutlastsTheRoomsThatTheServerCloses) {
    constexpr float WAITING_SECONDS = 20;
    rooms.emplace(server::TicketReader{}, server::RoomServerLimits{.waitingRoomSeconds = WAITING_SECONDS});
    Search(HIGH);
    for (int closed = 0; closed <= StartLoadingUI::CONNECT_ATTEMPTS; ++closed) {
        WaitInOwnRoom();
        ASSERT_TRUE(RunUntil([] { return !RoomClient::InRoom(); }, WAITING_SECONDS + 1));
    }
    WaitInOwnRoom();
    ConnectOther();
    other.JoinRandomRoom({});
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_FALSE(UserManager::AiGame());
}

TEST_F(StartLoading, AVideoPaysForTheFirstLeagueOnly) {
    UserManager::_matchAds = true;
    Search(NORMAL);
    ASSERT_TRUE(ReachesTheMatch(17));
    EXPECT_EQ(Spent(), 0);
    EXPECT_FALSE(UserManager::_matchAds);

    venue.Leave();
    UserManager::_matchAds = true;
    Search(HIGH);
    WaitInOwnRoom();
    ConnectOther();
    other.JoinRandomRoom({});
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_EQ(Spent(), HIGH_FEE);
}

TEST_F(StartLoading, ADropDuringTheWaitSearchesAgainAndChargesOnce) {
    Search(NORMAL);
    WaitInOwnRoom();
    RunSeconds(5);
    RestartRooms();
    ASSERT_TRUE(ReachesTheMatch(20));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Spent(), NORMAL_FEE);
    EXPECT_TRUE(RoomClient::InRoom());
}

// A ticket is good once: a game that is dropped, here by its own account on a second computer, asks for a new one
// before it connects again, and so gets its place back.
TEST_F(StartLoading, EveryConnectionOfTheWaitTakesATicketOfItsOwn) {
    const auto tickets = [&] { return std::ranges::count(server.Calls(), std::string("GetRoomTicket")); };
    RoomClient::Connector(UdpConnector(server.Access().rooms), true);
    Search(HIGH);
    ASSERT_TRUE(RunUntilRealTime([&] { return RoomClient::InRoom() && room.Properties().Int("ht") == 1; }));
    std::optional<std::string> ticket;
    ServerManager::GetRoomTicket([&](std::optional<std::string> given, auto) { ticket = std::move(given); });
    ASSERT_TRUE(RunUntilRealTime([&] { return ticket.has_value(); }));
    other.Connect(UdpConnector(server.Access().rooms)(), NetworkManager::VERSION, *ticket);  // a second computer
    ASSERT_TRUE(RunUntilRealTime([] { return !RoomClient::InRoom(); }));
    EXPECT_TRUE(RunUntilRealTime([&] { return RoomClient::InRoom() && room.Properties().Int("ht") == 1; }));
    EXPECT_EQ(tickets(), 3);
}

TEST_F(StartLoading, WithTheServiceGoneItTriesFourTimesAndNeverStartsAMatch) {
    Search(NORMAL);
    WaitInOwnRoom();
    rooms.reset();
    EXPECT_FALSE(ReachesTheMatch(60));
    EXPECT_EQ(attempts, StartLoadingUI::CONNECT_ATTEMPTS);
    EXPECT_EQ(Spent(), 0);
    EXPECT_TRUE(User::CanClick("Cancel"));
}

// What a game hears from a server of another version.
class OtherVersionLink final : public RoomLink {
public:
    void Service(float, std::vector<Packet>&) override {}
    void Send(PacketView, Delivery) override {}
    void Close() override {}
    LinkStatus Status() const override { return LinkStatus::CLOSED; }
    double Now() const override { return 0; }
    bool SpeaksOtherVersion() const override { return true; }
};

// The player is told once, and not made to wait for tries that would be told the same.
TEST_F(StartLoading, AServerOfAnotherVersionIsSaidToBeSo) {
    RoomClient::Connector([this] { return ++attempts, std::make_unique<OtherVersionLink>(); });
    Search(NORMAL);
    EXPECT_FALSE(ReachesTheMatch(20));
    EXPECT_TRUE(Says("rooms_other_version"));
    EXPECT_EQ(attempts, 1);
    Confirm();
    EXPECT_TRUE(User::CanClick("Cancel"));
}

// This build's first call that an older server does not know is the one for a room ticket. A server that has given
// the account all its tickets for now says so too. Either is said once, with no tries that would be told the same.
TEST_F(StartLoading, ARefusedTicketIsSaidForWhatItIsAndNotTriedAgain) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {400, R"({"code":1000,"message":"there is no such call"})", "rooms_other_version"},
        {429, R"({"code":2003,"message":"too many room tickets","retryAfterSeconds":6})", "rooms_too_many"},
    };
    for (const auto& [status, body, text] : cases) {
        ScriptedServer refusing;
        refusing.Answer(status, body);
        ServerLink::Connect(refusing.Access());
        RoomClient::Connector([this] { return ++attempts, rooms->Connect(); }, true);
        Search(NORMAL);
        ASSERT_TRUE(RunUntilRealTime([text] { return Says(text); })) << text;
        RunFrames(5);
        EXPECT_EQ(refusing.Requests().size(), 1u) << text;
        EXPECT_EQ(attempts, 0);
        Confirm();
        StartLoadingUI::_instance->Cancel();
    }
}

TEST_F(StartLoading, AMadeMatchCannotBeCancelledButAFailedFeeLeadsBackToTheLobby) {
    server.FailCall("SubtractCurrency");
    Search(NORMAL);
    ASSERT_TRUE(RunUntil([] { return RoomClient::Paused(); }));
    StartLoadingUI::_instance->Cancel();
    EXPECT_TRUE(StartLoadingUI::IsWaiting());
    EXPECT_FALSE(ReachesTheMatch());
    EXPECT_TRUE(Says("playfab_error"));

    User::Click("OkUI/Ok");
    EXPECT_FALSE(StartLoadingUI::IsWaiting() || RoomClient::IsConnected());
    Search(NORMAL);
    EXPECT_TRUE(User::CanClick("Cancel"));
    EXPECT_TRUE(ReachesTheMatch(17));
    EXPECT_EQ(Spent(), NORMAL_FEE);
}

// Another game on the account spends the coins just before the fee reaches the server. The player is told that the
// coins are short, over the balance as it now is, and goes back to the lobby with nothing charged; where the refusal
// read as the backend's failure. With the coins again, the next search pays its fee.
TEST_F(StartLoading, AFeeWhoseCoinsAnotherGameSpentSaysTheyAreShort) {
    server.Meanwhile("SubtractCurrency", 1, [&] { server.Wallet(me, {.coins = NORMAL_FEE - 1}); });
    Search(NORMAL);
    EXPECT_FALSE(ReachesTheMatch(17));
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_FALSE(StartLoadingUI::IsWaiting() || RoomClient::IsConnected());
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), NORMAL_FEE - 1);
    EXPECT_EQ(server.Wallet(me).coins, NORMAL_FEE - 1);
    EXPECT_EQ(std::ranges::count(server.Calls(), "SubtractCurrency"), 1);
    Confirm();
    EXPECT_EQ(Message(), "");

    server.Wallet(me, {.coins = START_COINS});
    Search(NORMAL);
    EXPECT_TRUE(ReachesTheMatch(17));
    EXPECT_EQ(Spent(), NORMAL_FEE);
}

class Alone : public testing::TestWithParam<MATCH_LEAGUE> {};

int Coins() {
    return UserManager::GetCoin(COIN_TYPE::DEFAULT);
}

// Nobody else can reach the server inside the game, so there every league settles for the AI as the first one does
// on a shared server, for its own fee, and a win pays and counts as it would against a human.
TEST_P(Alone, OnTheServerInsideTheGameAHigherLeagueSettlesForTheAiAndPaysAsUsual) {
    const StartedSandbox game({.localServer = true});
    SignInAsGuest();
    NetworkManager::Initialize();
    AwaitSuccess("AddCurrency", [](auto answer) { ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 1000, answer); });
    const int before = Coins();
    const Etc_Data& fee = DataManager::GetEtcData(GetParam() == HIGH ? "silver_fee" : "gold_fee");
    UserManager::_matchPoint = 20;
    UserManager::_matchFee = &fee;
    PopupManager::Open("Prefab/UI/StartLoadingUI")->Get<StartLoadingUI>()->Initialize(false, GetParam());

    const auto madeMatch = [] { return RoomClient::Paused(); };
    // No more than ten seconds of game time pass in one second.
    EXPECT_FALSE(RunUntilRealTime(madeMatch, 1));
    ASSERT_TRUE(RunUntilRealTime(madeMatch));
    ASSERT_TRUE(RunUntilRealTime([] { return PlayManager::GameStart(); }));
    EXPECT_TRUE(UserManager::AiGame());
    EXPECT_EQ(Coins(), before - fee.GetIntValue());

    RoomClient::CurrentRoom().SetProperties({{"hg", 5}});
    ASSERT_TRUE(RunUntilRealTime(PlayScene::IsResultShown));
    AwaitAnswers();
    EXPECT_EQ(Coins(), before - fee.GetIntValue() + fee.GetIntMax());
    EXPECT_EQ(UserManager::_matchPoint, 21);
}

INSTANTIATE_TEST_SUITE_P(StartLoading, Alone, testing::Values(HIGH, BEST),
                         [](const auto& league) { return league.param == HIGH ? "Silver" : "Gold"; });

TEST(TipRotation, TwoDifferentHintsAlternateWithAPromotionAndAllHaveTexts) {
    const StartedSandbox game;
    TipRotation tips;
    tips.Start();
    std::set<std::string> seen;
    std::string lastHint;
    for (int line = 0; line < 600; ++line) {
        const bool hint = tips.Key().starts_with("tip_");
        ASSERT_EQ(hint, line % 3 != 2) << line;
        ASSERT_TRUE(!hint || std::exchange(lastHint, tips.Key()) != tips.Key());
        ASSERT_NE(StringManager::GetString(tips.Key()), tips.Key());
        seen.insert(tips.Key());
        ASSERT_FALSE(tips.Advance(4.9f));
        while (!tips.Advance(0.2f)) continue;
    }
    EXPECT_EQ(seen.size(), 15u + 6u);
}

}  // namespace
}  // namespace brimbo
