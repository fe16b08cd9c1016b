/*
 * Plays up to three clients against one another in rooms and compares what each one heard with an
 * exact list of lines. Heard() hands over the lines since it was last read and leaves the journal
 * empty, so every reading starts where the one before ended and a line too many fails as surely as
 * one missing. Nothing arrives by itself: a test writes, runs frames by RunFrames, RunUntil,
 * RunSeconds or Settle, and only then looks at the other side. Player numbers follow the order of
 * joining, so the guest is 2.
 */
#include "room_fixture.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RoomTest, EachWayToFailAJoinHasItsCode) {
    Meet();
    TestClient hermit("Hermit");
    Connect(hermit);
    hermit.session.CreateRoom("closed", {.open = false});
    host.CurrentRoom().Open(false);  // as every running match is

    // This join comes before the loop first connects the client, and is answered within a single
    // frame.
    third.session.JoinRoom("room");
    RunFrames(1);
    EXPECT_THAT(third.Heard(), ElementsAre("join failed 1"));

    RoomSession& seeker = third.session;
    // The calls are only stored here and run one to a round below. Both existing rooms are closed,
    // yet "room" gives 32765 and "closed" 32764, so another ground for refusal goes before being
    // closed. The random join needs both rooms closed to fail, and creating "mine" stands last
    // because it succeeds and opens a room.
    const std::pair<std::function<void()>, const char*> attempts[] = {
        {[&] { seeker.JoinRoom("nowhere"); }, "join failed 32758"},
        {[&] { seeker.JoinRoom(std::string(500, 'x')); }, "join failed 32758"},
        {[&] { seeker.JoinRoom("closed"); }, "join failed 32764"},
        {[&] { seeker.JoinRoom("room"); }, "join failed 32765"},
        {[&] { seeker.CreateRoom("", {.maxPlayers = 0}); }, "create failed 2"},
        {[&] { seeker.CreateRoom("room", {}); }, "create failed 3"},
        {[&] { seeker.JoinRandomRoom({}); }, "random failed 4"},
        {[&] { seeker.CreateRoom("mine", {}); }, "joined mine"},
    };
    for (const auto& [attempt, outcome] : attempts) {
        Connect(third);
        attempt();
        Settle();
        EXPECT_THAT(third.Heard(), ElementsAre(outcome));
    }
}

// Each case after the first departs from the fitting room in one point, so a wrong match names the
// rule that slipped. The last one has level 2 but does not list the key for the lobby, and a
// property that is not listed cannot be matched.
TEST_F(RoomTest, ARandomJoinFindsOnlyAnOpenVisibleRoomOfTheSameVersionAndLevel) {
    const RoomOptions fitting{.properties = {{"level", 2}}, .lobbyKeys = {"level"}};
    const std::tuple<const char*, const char*, RoomOptions> cases[] = {
        {"fitting", "1", fitting},
        {"other version", "2", fitting},
        {"closed", "1", {.open = false, .properties = fitting.properties, .lobbyKeys = fitting.lobbyKeys}},
        {"hidden", "1", {.visible = false, .properties = fitting.properties, .lobbyKeys = fitting.lobbyKeys}},
        {"other level", "1", {.properties = {{"level", 3}}, .lobbyKeys = fitting.lobbyKeys}},
        {"level not listed", "1", {.properties = fitting.properties}},
    };
    for (const auto& [name, version, options] : cases) {
        // Both connect afresh in each round. A fitting room left over from the first would let the
        // guest in and spoil the cases after it.
        Connect(guest);
        Connect(host, {}, version);
        host.session.CreateRoom("", options);
        Settle();
        guest.session.JoinRandomRoom({{"level", 2}});
        Settle();
        // Without this, a room that was never created would pass for one that was rightly not
        // found.
        EXPECT_TRUE(host.session.InRoom());
        EXPECT_EQ(guest.session.InRoom(), std::string_view(name) == "fitting") << name;
    }
}

TEST_F(RoomTest, AWriteShowsAtOnceAndIsAnnouncedOnceOnEachSide) {
    Meet();
    host.CurrentRoom().Open(false);
    host.CurrentRoom().Visible(false);
    host.CurrentRoom().SetProperties({{"goals", 1}});
    EXPECT_EQ(host.CurrentRoom().Properties().Int("goals"), 1);
    // Closing and hiding the room are announced to nobody; only the property is, and without a
    // frame having run.
    EXPECT_THAT(host.Heard(), ElementsAre("property goals"));

    guest.CurrentRoom().LocalNickname("Renamed");
    guest.CurrentRoom().SetLocalProperties({{"skin", "maid"}});
    Settle();
    // The host's own write is not announced again when it is confirmed, nor are the guest's new
    // name and skin.
    EXPECT_THAT(host.Heard(), IsEmpty());
    EXPECT_THAT(guest.Heard(), ElementsAre("property goals"));
    EXPECT_FALSE(guest.CurrentRoom().Open() || guest.CurrentRoom().Visible());
    EXPECT_EQ(host.CurrentRoom().FindPlayer(2)->nickname, "Renamed");
    EXPECT_EQ(host.CurrentRoom().FindPlayer(2)->properties.Text("skin"), "maid");
}

TEST_F(RoomTest, WritesThatCrossEndTheSameOnBothSides) {
    Meet(POOR_NETWORK);
    // Round 0 writes 0 on both sides; from round 1 on the values differ, as 1 and -1. Which one
    // wins is left open, only that both sides keep the same.
    for (int round = 0; round < 10; ++round) {
        host.CurrentRoom().SetProperties({{"side", round}});
        guest.CurrentRoom().SetProperties({{"side", -round}});
        Settle();
        EXPECT_EQ(host.CurrentRoom().Properties(), guest.CurrentRoom().Properties());
    }
}

TEST_F(RoomTest, OnceAClosingIsConfirmedThePlayerCountIsFinal) {
    // Only the host's line is slow, so the guest's join can overtake the closing. The count is
    // read on the very frame that confirms the closing, with no settling in between, and must
    // already include the guest.
    Connect(host, {.delay = 0.2f});
    Connect(guest);
    host.session.CreateRoom("room", {});
    Settle();

    host.CurrentRoom().Open(false);
    guest.session.JoinRoom("room");
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom().WritesConfirmed(); }));
    EXPECT_EQ(host.CurrentRoom().PlayerCount(), 2);
}

TEST_F(RoomTest, APausedQueueLosesNothingAndResumesOnTheNextFrame) {
    Meet(POOR_NETWORK);
    guest.session.Connection().Paused(true);
    NetworkObject& view = host.Spawn("Prefab/Probe", {"talker"});
    host.CurrentRoom().SetProperties({{"goals", 1}});
    view.Call("Say", Target::OTHERS, "last words");
    // Half a minute of pause must neither drop the guest nor lose what the host sent before it
    // left.
    RunSeconds(30);
    host.session.Disconnect();
    Settle();

    guest.session.Connection().Paused(false);
    // Lifting the pause delivers nothing by itself. The next frame then delivers everything in the
    // order it happened, with property and call kept in the order they were sent.
    EXPECT_THAT(guest.Heard(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(guest.Heard(), ElementsAre("created talker", "first words from 1", "property goals",
                                           "last words from 1", "gone", "new master", "Host left as nobody"));
}

TEST_F(RoomTest, ThereIsAFrameToPauseInBetweenJoiningAndThePeersSpawns) {
    Connect(host);
    Connect(guest);
    host.session.CreateRoom("room", {});
    Settle();
    host.Spawn("Prefab/Probe", {"early"});
    guest.session.JoinRoom("room");
    // RunUntil stops on the first frame that has the guest in the room, which is the frame in
    // which a game can still pause the queue before objects appear.
    ASSERT_TRUE(RunUntil([&] { return guest.session.InRoom(); }));
    EXPECT_THAT(guest.Heard(), ElementsAre("joined room"));
    RunFrames(1);
    EXPECT_THAT(guest.Heard(), ElementsAre("created early"));
}

TEST_F(RoomTest, DisconnectingIsImmediateAndSilentYetDeliversWhatWasSent) {
    Meet(POOR_NETWORK);
    NetworkObject& ball = guest.Place("Prefab/SceneProbe");
    host.Place("Prefab/SceneProbe");
    guest.CurrentRoom().SetProperties({{"goals", 3}});
    ball.Call("Say", Target::OTHERS, "goodbye");
    // Empties the journal of the guest's own property line, so that the check for silence below
    // sees only what follows the disconnect.
    guest.Heard();

    guest.session.Disconnect();
    EXPECT_FALSE(guest.session.Connection().IsConnected());
    // Even the sender itself, which ALL includes, does not hear a call made after the disconnect,
    // and a spawn gives null. The room's properties can still be read.
    ball.Call("Say", Target::ALL, "too late");
    EXPECT_EQ(guest.session.Objects().Spawn({.path = "Prefab/Probe"}), nullptr);
    RunSeconds(10);
    EXPECT_THAT(guest.Heard(), IsEmpty());
    EXPECT_EQ(guest.CurrentRoom().Properties().Int("goals"), 3);
    EXPECT_THAT(host.Heard(), ElementsAre("property goals", "goodbye from 2", "Guest left as nobody"));
}

}  // namespace
}  // namespace brimbo
