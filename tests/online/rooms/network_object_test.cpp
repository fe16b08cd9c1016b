/*
 * Checks how network objects behave between clients in one room: calls, spawns, ids, states and
 * ownership. The clients share one process and one world, and each test acts on one client's
 * instance, lets frames run, and reads the other's journal. Probe writes those entries, and Heard
 * empties the journal, so each expectation covers just what happened since the one before. Scene
 * objects have id 1 and belong to the master, the host, until someone takes them.
 */
#include "engine/scene/scene_object.h"
#include "room_fixture.h"
#include "scenario/frames.h"
#include "support/forwarding_link.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Probe& ProbeOf(NetworkObject& view) {
    return *view.Object().Get<Probe>();
}

/// Holds back what the server sends on its reliable stream while `holding`, and lets the states through.
class HeldLink final : public ForwardingLink {
public:
    using ForwardingLink::ForwardingLink;

    // Reliable messages go through `_held` even when nothing is held back. They then leave at the
    // end of the same call, behind that frame's states but in their own order.
    void Service(float frameSeconds, std::vector<Packet>& arrived) override {
        std::vector<Packet> fresh;
        _link->Service(frameSeconds, fresh);
        for (Packet& packet : fresh) {
            const bool isState = std::holds_alternative<msg::States>(msg::DecodeFromServer(packet).body);
            (isState ? arrived : _held).push_back(std::move(packet));
        }
        if (!holding) std::ranges::move(std::exchange(_held, {}), std::back_inserter(arrived));
    }

    bool holding = false;

private:
    std::vector<Packet> _held;
};

// The host is player 1 and master, the guest is player 2 and owns the object. Calls that reach
// their own caller run inside Call, so the host's journal is read before any frame has run.
TEST_F(RoomTest, ACallRunsAtOnceWhereItIsMadeAndLaterElsewhere) {
    Meet();
    NetworkObject& theirs = guest.Spawn("Prefab/Probe");
    Settle();
    NetworkObject& copy = *host.CopyOf(theirs);

    copy.Call("Say", Target::ALL, "all");
    copy.Call("Say", Target::OTHERS, "others");
    copy.Call("Say", Target::OWNER, "owner");
    copy.Call("Say", Target::MASTER, "master");
    copy.CallPlayer("Say", 1, "one");
    copy.CallPlayer("Say", 2, "two");
    EXPECT_THAT(host.Heard(), ElementsAre("all from 1", "master from 1", "one from 1"));
    Settle();
    EXPECT_THAT(guest.Heard(), ElementsAre("all from 1", "others from 1", "owner from 1", "two from 1"));

    theirs.Call("Say", Target::OWNER, "owner");
    theirs.Call("Say", Target::MASTER, "master");
    EXPECT_THAT(guest.Heard(), ElementsAre("owner from 2"));
    Settle();
    EXPECT_THAT(host.Heard(), ElementsAre("master from 2"));
}

// The host's own Relay calls Say while the first call is still being made. If Call ran the local
// handler before it sent, the guest would hear "relayed" first.
TEST_F(RoomTest, PeersGetACallBeforeTheCallsThatItsHandlerMakes) {
    Meet();
    NetworkObject& view = host.Spawn("Prefab/Probe");
    view.Call("Relay", Target::ALL);
    Settle();
    EXPECT_THAT(guest.Heard(), ElementsAre("relay", "relayed from 1"));
}

TEST_F(RoomTest, BadCallsAreDroppedWithALogLine) {
    Meet();
    NetworkObject& ball = guest.Place("Prefab/SceneProbe");
    host.Place("Prefab/SceneProbe");
    const LogCapture log;

    // The first eight calls each break one rule: unknown name, an argument too few, one too many,
    // an int in place of a Card, a Card value past RED, a NaN, a caller who is not the master, and
    // one who is not the owner. The ninth is valid and shows that the guest is still listened to.
    ball.Call("Shout", Target::OTHERS);
    ball.Call("Book", Target::OTHERS, Card::RED);
    ball.Call("Book", Target::OTHERS, Card::RED, 1.0f, 2);
    ball.Call("Book", Target::OTHERS, 1, 1.0f);
    ball.Call("Book", Target::OTHERS, int16_t{2}, 1.0f);
    ball.Call("Book", Target::OTHERS, Card::RED, std::nanf(""));
    ball.Call("MasterSays", Target::OTHERS, "time is up");
    ball.Call("OwnerSays", Target::OTHERS, "goal");
    ball.Call("Book", Target::OTHERS, Card::RED, 44.5f);
    Settle();
    EXPECT_EQ(log.Count("dropped the call"), 8);
    EXPECT_THAT(host.Heard(), ElementsAre("card 1 at 44.5"));
}

TEST_F(RoomTest, BadSpawnsAreDroppedWithALogLine) {
    Meet();
    // In order: a template that is not spawnable, one that does not exist, a path that climbs out
    // of its folder, an infinite position, a rotation of length zero, and a number where
    // Probe::CheckSpawn reads text.
    const msg::Spawn spawns[] = {
        {.path = "Prefab/SceneProbe"},
        {.path = "Prefab/Missing"},
        {.path = "Prefab/../palette"},
        {.path = "Prefab/Probe", .position = {INFINITY, 0, 0}},
        {.path = "Prefab/Probe", .rotation = {0, 0, 0, 0}},
        {.path = "Prefab/Probe", .data = {7}},
    };
    const LogCapture log;
    ObjectId id = 2001;
    for (msg::Spawn spawn : spawns) {
        spawn.object = id++;
        // Sent straight over the connection, past the guest's own Objects().Spawn, so the
        // receiving side has to do the refusing. Each message has its own id, so a clash between
        // them cannot be the reason.
        guest.session.Connection().Send(spawn);
    }
    Settle();
    EXPECT_EQ(log.Count("dropped a message"), std::ssize(spawns));
    EXPECT_THAT(SceneObject::Roots(), IsEmpty());
}

TEST_F(RoomTest, OnlyTheMasterSpawnsRoomObjectsAndADespawnedOneTakesNoCalls) {
    Meet();
    EXPECT_EQ(guest.session.Objects().Spawn({.belongsToRoom = true, .path = "Prefab/Probe"}), nullptr);
    const Ref<NetworkObject> box = &host.Spawn("Prefab/Probe", {}, true);
    Settle();

    // This call is still under way when the host despawns the box, so it arrives for an object
    // that is gone. The call after the despawn must not run either, not even locally.
    guest.CopyOf(*box)->Call("Say", Target::OTHERS, "crossing");
    host.session.Objects().Despawn(*box);
    box->Call("Say", Target::ALL, "too late");
    Settle();
    EXPECT_THAT(host.Heard(), ElementsAre("gone"));
    EXPECT_THAT(guest.Heard(), ElementsAre("gone"));
    EXPECT_THAT(SceneObject::Roots(), IsEmpty());
}

TEST_F(RoomTest, IdsStayUniqueWhenTheyComeRoundAgain) {
    Meet();
    const ObjectId kept = host.Spawn("Prefab/Probe").Id();
    // Five more spawns than a player has ids, so the numbering wraps and passes the id of the
    // object that is still alive, which has to be skipped.
    for (int i = 0; i < OBJECT_IDS_PER_PLAYER + 5; ++i) {
        NetworkObject& passing = host.Spawn("Prefab/Probe");
        ASSERT_NE(passing.Id(), kept);
        host.session.Objects().Despawn(passing);
        RunFrames(1);
    }
    EXPECT_TRUE(host.session.InRoom());
}

TEST_F(RoomTest, StateIsResentEveryTickAndNeverGoesBackwards) {
    Meet({.delay = 0.1f, .jitter = 0.09f});
    Probe& original = ProbeOf(host.Place("Prefab/SceneProbe"));
    Probe& copy = ProbeOf(guest.Place("Prefab/SceneProbe"));
    // `seen` is the copy's number after the previous frame. The jitter can let a later state
    // overtake an earlier one, and the late one must not be applied.
    for (int seen = 0; original.number < 600; seen = copy.number) {
        ++original.number;
        RunFrames(1);
        ASSERT_GE(copy.number, seen);
    }
    Settle();
    // The original no longer changes, so only a state that is sent again unchanged can bring back
    // the 600.
    copy.number = 0;
    Settle();
    EXPECT_EQ(copy.number, 600);
}

TEST_F(RoomTest, OwnershipPassesInTheServersOrderAndTheFormerOwnerFallsSilent) {
    Meet({.delay = 0.1f});
    NetworkObject& hosts = host.Place("Prefab/SceneProbe");
    NetworkObject& guests = guest.Place("Prefab/SceneProbe");
    RunSeconds(4);
    // Fifteen states a second for 4 s, less the 0.2 s that the first one needs for two links of
    // 0.1 s each: 15 * 3.8 = 57.
    EXPECT_NEAR(ProbeOf(guests).statesRead, 15 * 3.8, 2);

    guests.RequestOwnership();
    EXPECT_FALSE(guests.IsMine());
    // Between 0.1 s, when the request reaches the server, and 0.2 s, when the answer reaches the
    // host.
    RunSeconds(0.15f);
    // The server has decided, but the host does not know yet. Its goal must count on both sides.
    ASSERT_TRUE(hosts.IsMine());
    hosts.Call("OwnerSays", Target::ALL, "goal");
    ProbeOf(hosts).number = 99;
    Settle();

    // The goal runs at once on the host, before it hears of the change, but reaches the guest
    // after it. The guest accepts it all the same, while the 99 that the host wrote as former
    // owner survives on neither side.
    EXPECT_THAT(host.Heard(), ElementsAre("goal from 1", "1 to Guest"));
    EXPECT_THAT(guest.Heard(), ElementsAre("1 to Guest", "goal from 1"));
    EXPECT_EQ(ProbeOf(hosts).number, 0);
    EXPECT_EQ(ProbeOf(guests).number, 0);
}

// As when the word is lost and resent, or waits behind a call that was.
TEST_F(RoomTest, AHandOverThatIsHeldUpOnItsWayIsTakenFromTheNewOwnersStates) {
    auto link = std::make_unique<HeldLink>(server.Connect());
    // The link stays where it is on the heap when its pointer moves, so this reference holds while
    // the session keeps the link.
    HeldLink& hostsLink = *link;
    host.Connect(std::move(link));
    Connect(guest);
    host.session.CreateRoom("room", {.maxPlayers = 2});
    Settle();
    guest.session.JoinRoom("room");
    NetworkObject& hosts = host.Place("Prefab/SceneProbe");
    NetworkObject& guests = guest.Place("Prefab/SceneProbe");
    Settle();
    host.Heard();

    hostsLink.holding = true;
    guests.RequestOwnership();
    RunSeconds(0.2f);
    ASSERT_TRUE(guests.IsMine());
    ProbeOf(guests).number = 7;
    RunSeconds(0.2f);
    EXPECT_FALSE(hosts.IsMine());
    EXPECT_EQ(ProbeOf(hosts).number, 7);
    // The message about the new owner is still held, so the host can only have learnt it from the
    // guest's states.
    EXPECT_THAT(host.Heard(), ElementsAre("1 to Guest"));

    hostsLink.holding = false;
    Settle();
    // The held message now arrives and must not announce the same change twice.
    EXPECT_THAT(host.Heard(), IsEmpty());
    EXPECT_TRUE(guests.IsMine());
}

TEST_F(RoomTest, WhenTheMasterLeavesItsObjectsGoAndTheRoomsPassOn) {
    Meet({}, 3);
    host.Place("Prefab/SceneProbe");
    NetworkObject& ball = guest.Place("Prefab/SceneProbe");
    host.CurrentRoom().SetLocalProperties({{"skin", "maid"}});
    host.Spawn("Prefab/Probe");
    const ObjectId box = host.Spawn("Prefab/Probe", {"box"}, true).Id();
    Settle();
    guest.Heard();

    host.session.Disconnect();
    Settle();
    // The host's own object, 1001, goes with it. The scene's object 1 and the room's object 1002
    // stay and pass to the guest. The leaver's properties can still be read when its departure is
    // reported.
    EXPECT_THAT(guest.Heard(), ElementsAre("gone", "new master", "1 to Guest", "1002 to Guest", "Host left as maid"));
    EXPECT_TRUE(guest.session.IsMaster() && ball.IsMine());

    // The server came to the same conclusions.
    Connect(third);
    third.session.JoinRoom("room");
    Settle();
    // A newcomer gets the room's object from the server, but not the one that left with the host.
    EXPECT_THAT(third.Heard(), ElementsAre("joined room", "created box"));
    EXPECT_EQ(third.session.Objects().Find(box)->Owner().nickname, "Guest");
}

TEST_F(RoomTest, ASceneObjectThatIsLoadedLateKnowsItsOwner) {
    Meet();
    guest.Place("Prefab/SceneProbe").RequestOwnership();
    Settle();
    // Read straight after placing, with no frame between: the host's session must have kept the
    // owner from before it had an instance.
    EXPECT_EQ(host.Place("Prefab/SceneProbe").Owner().nickname, "Guest");
}

}  // namespace
}  // namespace brimbo
