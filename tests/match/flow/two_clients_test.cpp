// The match against a second client, who may leave at the worst moment or send anything at all.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "match/ball/ball.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "match/items/weapon.h"
#include "match/player/player.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/match/match_venue.h"
#include "support/log_capture.h"
#include "support/scripted_peer.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum TEAM_TYPE;
using enum ScriptedPeer::ROLE;
constexpr ObjectId BALL = ScriptedPeer::BALL;

/// The peer has that role; the master plays HOME.
template <ScriptedPeer::ROLE PEER>
class Against : public testing::Test {
protected:
    // The members below are built before this body runs, so the match is already under way.
    // GetPlayer without an argument is the human, and with the human as argument it is the
    // partner, who is put to rest to keep out of the tests' way.
    Against() { StagedMatch::Rest(*ObjectManager::GetPlayer(ObjectManager::GetPlayer())); }

    // A master peer has to announce the start itself. Against a guest this client is the master,
    // and its own countdown leads to the same state.
    void KickOff() {
        if (PEER == MASTER) peer.Call(BALL, "RPCGameStart");
        ASSERT_TRUE(RunUntil([] { return PlayManager::GameStart(); }, 6));
    }
    // Sent as the peer's own update of the room, so the score arrives here from outside and
    // without a goal having been seen.
    void WriteScore(int home, int away) {
        peer.Send(
            msg::UpdateRoom{.properties = {{RoomProperties::HOME_GOAL, home}, {RoomProperties::AWAY_GOAL, away}}});
    }
    // Ownership passes to the peer while nothing is said about who holds the ball. A failed
    // assertion here leaves this helper, not the test that called it.
    void TakeBall() {
        peer.Send(msg::TakeOwnership{BALL});
        ASSERT_FALSE(ball.View()->IsMine());
    }
    // Two stages follow a goal: first the goal flag clears, then the players may move again. If
    // the first does not happen in time, the second is not waited for.
    bool PlayRestarts() {
        return RunUntil([this] { return !ball.Goal(); }, 1) && RunUntil([] { return PlayManager::MoveAvailable(); }, 4);
    }

    // The order of these members matters: the peer joins through the venue, and the ball and the
    // human can be looked up once the match exists.
    MatchVenue venue;
    ScriptedPeer peer{venue, PEER};
    Ball& ball = *ObjectManager::GetBall();
    Player& human = *ObjectManager::GetPlayer();
};
using AgainstTheMaster = Against<MASTER>;
using AgainstTheGuest = Against<GUEST>;

TEST_F(AgainstTheMaster, WhoLeavesBeforeTheKickOffTheMatchStartsWithStandIns) {
    RunSeconds(5);
    // Five seconds are more than a usual countdown, yet the ball stays away because the master has
    // not given the start.
    EXPECT_FALSE(ball.IsOnPitch());
    peer.Leave();
    EXPECT_TRUE(RunUntil([] { return PlayManager::GameStart(); }, 4));

    ASSERT_EQ(ObjectManager::GetPlayerList().size(), 4U);
    const Player& standIn = *ObjectManager::GetMainPlayer(HOME);
    EXPECT_TRUE(standIn.IsMine() && !standIn.IsHuman());
    EXPECT_EQ(standIn.Nickname(), "Peer");
    EXPECT_EQ(ObjectManager::GetPlayer(&standIn)->SkinID(), "brownie");
}

TEST_F(AgainstTheMaster, WhoLeavesWithAGoalUnwrittenTheNewMasterWritesItAndPlayGoesOn) {
    KickOff();
    // The team in GoalIn is the one that concedes, so AWAY here makes the score 1 to 0 for HOME.
    peer.Call(BALL, "GoalIn", {AWAY, peer.Human()});
    // Writing the score is the master's task, and the peer has not done it yet, so the room still
    // shows no goal.
    EXPECT_EQ(Score::OfRoom(), (Score{0, 0}));
    peer.Leave();
    EXPECT_EQ(Score::OfRoom(), (Score{1, 0}));
    EXPECT_TRUE(PlayRestarts());
}

TEST_F(AgainstTheMaster, WhoLeavesDuringOurCelebrationTheGoalCountsOnceAndTheCelebrationEnds) {
    KickOff();
    peer.Call(BALL, "GoalIn", {HOME, human.PlayerID()});
    // This time the master writes the goal before it goes, and the client that takes over must not
    // add it a second time.
    WriteScore(0, 1);
    peer.Leave();
    EXPECT_EQ(Score::OfRoom(), (Score{0, 1}));
    ASSERT_TRUE(PlayRestarts());
    // The human was the scorer, so being idle again shows that its celebration did not outlast the
    // master.
    EXPECT_EQ(human.Status(), PLAYER_STATUS::IDLE);
}

TEST_F(AgainstTheMaster, AGoalThatCrossesTheFinalWhistleIsNotBooked) {
    KickOff();
    WriteScore(1, 0);
    // The ball has to belong to this client for the goal to be noticed here, and the six frames
    // give the request time to be answered.
    ball.View()->RequestOwnership();
    RunFrames(6);
    ball.EnterGoal(HOME);
    ASSERT_TRUE(ball.Goal());
    // The whistle arrives while the goal is still unwritten. Leaving then makes this client the
    // master, which would otherwise be the moment to book it.
    peer.Call(BALL, "RPCGameOver");
    peer.Leave();

    EXPECT_EQ(ObjectManager::GetPlayerList().size(), 2U) << "a finished match replaces nobody";
    EXPECT_TRUE(RunUntil(PlayScene::IsResultShown, 2));
    EXPECT_EQ(Score::OfRoom(), (Score{1, 0}));
}

TEST_F(AgainstTheMaster, TheBallIsAskedForBeforeItIsTaken) {
    KickOff();
    StagedMatch::Place(human, {1.5f, 0, 0});
    // One frame is too short for the request to be answered, so the human, though close enough,
    // must not have the ball yet.
    RunFrames(1);
    EXPECT_FALSE(human.HoldsBall());
    EXPECT_TRUE(RunUntil([this] { return human.HoldsBall(); }, 0.3f));
    EXPECT_TRUE(ball.View()->IsMine());
}

TEST_F(AgainstTheGuest, WhoTakesTheBallFromOurHolderSaysWhoHasItAndNoKickIsLostMeanwhile) {
    // Builds by hand the state message that the ball's owner would send: the holder is written
    // through a NetworkStream, wrapped as a block and posted under the current frame number.
    const auto sayHolder = [this](int holder) {
        Packet state, views;
        NetworkStream(*ball.View(), state).Write(holder, holder);
        WireWriter(views).Block(state);
        peer.Post(msg::States{static_cast<uint32_t>(Time::Frame()), {{BALL, views}}});
    };
    KickOff();
    // Our human holds the ball here when the peer takes it over, which leaves the holder and the
    // owner on different sides.
    ball.Keeping(human.PlayerID());
    TakeBall();
    RunSeconds(0.5f);
    ASSERT_FALSE(ball.View()->IsMine()) << "or both would ask for ever, and neither hear the other";

    // The kick is made while the ball is still the peer's.
    ball.View()->Call("RPCShooting", Target::ALL, 20.0f, 0.0f, 0.0f, BALL_POWER::FAST);
    // Hearing that our human is still the holder is what makes this client ask for the ball again.
    sayHolder(human.PlayerID());
    ASSERT_TRUE(RunUntil([this] { return ball.View()->IsMine(); }, 0.3f));
    const float from = ball.Position().x;
    RunSeconds(0.2f);
    // The gain along x shows that the kick made before the ball came back was carried out and not
    // dropped.
    EXPECT_GT(ball.Position().x, from + 3);
}

TEST_F(AgainstTheGuest, ARepeatedGoalCountsOnce) {
    KickOff();
    TakeBall();
    // HOME concedes, so one goal makes 0 to 1; counting the repeats would make 0 to 3.
    for (int repeat = 0; repeat < 3; ++repeat) peer.Call(BALL, "GoalIn", {HOME, peer.Human()});
    EXPECT_EQ(Score::OfRoom(), (Score{0, 1}));
    EXPECT_TRUE(ball.View()->IsMine()) << "the conceding side takes the ball for its kick-off";
    // The scorer belongs to the peer, so the end of its celebration has to come from there before
    // play can go on.
    peer.Call(peer.Human(), "EndCelebration");
    EXPECT_TRUE(PlayRestarts());
}

TEST_F(AgainstTheGuest, OnlyItsHoldersClientCanKickTheBall) {
    KickOff();
    ball.Keeping(human.PlayerID());
    // The peer does not run the holder, so its call must leave the ball where it is.
    peer.Call(BALL, "RPCShooting", {20.0f, 0.0f, 0.0f, BALL_POWER::FAST});
    EXPECT_TRUE(human.HoldsBall());

    // With the peer's own human as holder the very same call is accepted, and the shot is put down
    // to that player.
    ball.PlayerID(peer.Human());
    peer.Call(BALL, "RPCShooting", {20.0f, 0.0f, 0.0f, BALL_POWER::FAST});
    EXPECT_TRUE(ball.IsFree() && ball.IsShot());
    EXPECT_EQ(ball.ShootID(), peer.Human());
}

TEST_F(AgainstTheGuest, AHitGoesToItsVictimsOwnerAndIsDecidedThere) {
    KickOff();
    Player& victim = *ObjectManager::GetPlayerByID(peer.Human());
    // Two to the left of the victim, so that the swing to the right reaches it.
    StagedMatch::Place(human, victim.Position() - Axis::RIGHT * 2.0f);
    human.Attack(0);
    RunSeconds(0.5f);
    EXPECT_EQ(std::ranges::count(peer.TakeCalls(), "RPCHit", &msg::Call::name), 1);
    // The victim is a copy on this client. The hit was sent off exactly once and the copy's status
    // waits for its owner's word.
    EXPECT_EQ(victim.Status(), PLAYER_STATUS::IDLE);

    // The other way round, a hit on our own human is decided here and takes effect at once.
    peer.Call(human.PlayerID(), "RPCHit", {HIT_TYPE::JUMPKICK, 1.0f, 0.0f, true, false});
    EXPECT_EQ(human.Status(), PLAYER_STATUS::SLIDING);
}

TEST_F(AgainstTheGuest, ACopysSwingEndsWithItsStatusAndACopyThatIsDownBlocksNobody) {
    KickOff();
    Player& copy = *ObjectManager::GetPlayerByID(peer.Human());
    Weapon::Create(1001, copy.PlayerID(), {});
    // Setting the status is what starts the copy's swing, and setting another one must end it.
    copy.Status(PLAYER_STATUS::ATTACK);
    EXPECT_TRUE(copy.Weapon()->Attack());
    copy.Status(PLAYER_STATUS::SLIDING);
    EXPECT_FALSE(copy.Weapon()->Attack());

    Player& runner = *ObjectManager::GetPlayer(&human);
    // The runner is steered to the right from here, so the fallen copy lies straight in its path.
    StagedMatch::Place(runner, copy.Position() - Axis::RIGHT * 2.0f);
    EXPECT_GT(StagedMatch::Steer(runner, Axis::RIGHT, 0.4f), 4);
}

TEST_F(AgainstTheGuest, ACopyThatIsFelledRightAfterItsTackleStopsTackling) {
    Player& copy = *ObjectManager::GetPlayerByID(peer.Human());
    // Writes a status as the owner would and reads it back through the copy's own handler, so a
    // change arrives without any frames being run in between.
    const auto receive = [&](PLAYER_STATUS status) {
        Packet state;
        NetworkStream(*copy.View(), state).Write(0, status, 0);
        NetworkStream stream(*copy.View(), state, 0);
        static_cast<NetworkView&>(copy).OnSerializeNetworkView(stream);
    };
    receive(PLAYER_STATUS::TACKLE);
    // Leaves the animator in its tackle when the next status arrives. The status received last
    // must win over what the animation still says.
    copy.Ani()->SetBool("Tackle", true);
    receive(PLAYER_STATUS::SLIDING);
    EXPECT_EQ(copy.Status(), PLAYER_STATUS::SLIDING);
}

TEST_F(AgainstTheGuest, BadCallsAreDroppedWithALogLineAndChangeNothing) {
    KickOff();
    const ObjectId mine = human.PlayerID();
    const ObjectId theirs = peer.Human();
    // The first group is refused because of who sends it or for whom, the second because of a
    // value in it. They are listed together since the outcome must be the same.
    const msg::Call calls[] = {
        // Not a guest's to make.
        {.object = BALL, .name = "RPCGameOver"},
        {.object = BALL, .name = "RPCGameStart"},
        {.object = BALL, .name = "RPCInjuryTime"},
        {.object = BALL, .name = "RPCBurningTime", .arguments = {10.0f, false}},
        {.object = BALL, .name = "GoalIn", .arguments = {HOME, theirs}},
        {.object = theirs, .name = "PickUpBuff", .arguments = {2001}},
        {.object = mine, .name = "JumpKickHit", .arguments = {true, 1}},
        {.object = theirs, .name = "FatherForce"},
        // Values out of range.
        {.object = BALL, .name = "RPCShooting", .arguments = {1.0f, 0.0f, 0.0f, 4}},
        {.object = BALL, .name = "RPCShooting", .arguments = {1e30f, 0.0f, 0.0f, 1}},
        {.object = mine, .name = "RPCHit", .arguments = {int16_t{6}, 1.0f, 0.0f, true, false}},
        {.object = mine, .name = "RPCHit", .arguments = {HIT_TYPE::PUNCH, 1e30f, 0.0f, true, false}},
        {.object = theirs, .name = "JumpKickHit", .arguments = {false, 5}},
        {.object = theirs, .name = "PlayerGetWeapon", .arguments = {2001}},
        {.object = theirs, .name = "RPCEmoji", .arguments = {7}},
    };
    for (const msg::Call& call : calls) {
        // A fresh capture for each call. RPCShooting, RPCHit and JumpKickHit come up more than
        // once, and an earlier line of the same name would otherwise satisfy the check.
        const LogCapture log;
        peer.Send(call);
        EXPECT_TRUE(log.Has(call.name)) << call.name;
    }
    // Checked after the whole list: no phase of the match has begun, no goal stands, the human is
    // untouched and the ball is still on its spot.
    EXPECT_FALSE(PlayManager::GetGameOver() || PlayManager::InjuryTime() || PlayManager::BurningTime() || ball.Goal());
    EXPECT_EQ(human.Status(), PLAYER_STATUS::IDLE);
    EXPECT_LT(Length(Flat(ball.Position())), 0.01f);
}

TEST_F(AgainstTheGuest, BadCharactersAreRefusedAndBadPropertiesReplaced) {
    // Frees a place in the peer's team, so that the spawns below are turned down for their data
    // and not because the team is full.
    peer.Send(msg::Despawn{peer.Partner()});
    // These rows go wrong in the team, in the level of 1000 or, for the last one, by ending after
    // two values. Three players are left: our two and the peer's human.
    const RoomValues spawns[] = {{2, 2, "", "", 1}, {HOME, 2, "", "", 1}, {AWAY, 2, "", "", 1000}, {AWAY, 2}};
    for (const RoomValues& data : spawns) peer.Spawn(ObjectManager::AIPLAYER_PREFAB, {}, data, false);
    EXPECT_EQ(ObjectManager::GetPlayerList().size(), 3U);

    peer.Send(msg::UpdatePlayer{.properties = {{PlayerProperties::SKIN, "../Player"},
                                               {PlayerProperties::MY_LEVEL, 1 << 30},
                                               {PlayerProperties::AI_LEVEL, 0}}});
    peer.Leave();
    const Player& standIn = *ObjectManager::GetMainPlayer(AWAY);
    EXPECT_EQ(standIn.SkinID(), Player::DEFAULT_SKIN);
    EXPECT_EQ(standIn.Level(), 1);
    // Asserted rather than expected, because the next line would go through a null pointer.
    ASSERT_NE(ObjectManager::GetPlayer(&standIn), nullptr);
    EXPECT_EQ(ObjectManager::GetPlayer(&standIn)->DashCount(), 0);
}

}  // namespace
}  // namespace brimbo
