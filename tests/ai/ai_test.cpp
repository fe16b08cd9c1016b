/*
 * Checks the computer player's decisions, first node by node and then in running play. Most tests
 * place the four characters, link one or two behaviour tree nodes and compare the answer of Run or
 * the position left in TargetPos. Others wake a character and let the match run until something
 * happens or a limit passes. Placement comes before a node is run, because the nodes judge by
 * where everybody stands.
 */
#include <gmock/gmock.h>

#include "ai/bt_aiplayer.h"
#include "foundation/popups/popup_manager.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

/// A leaf with a fixed answer, which counts its runs.
struct Answer final : Node {
    explicit Answer(bool answer) : result(answer) {}
    bool Run(Player&) override {
        ++runs;
        return result;
    }
    bool result;
    int runs = 0;
};

class Mind : public testing::Test, protected StagedMatch {
protected:
    /// Where that node sends the character, once everybody knows its region.
    template <class Finder>
    Vec3 TargetOf(Player& player) {
        RunSeconds(0.2f);
        Finder finder;
        // The leaf always agrees, so a false answer can only come from the finder itself.
        Answer leaf(true);
        EXPECT_TRUE(Link(finder, leaf).Run(player));
        return player.TargetPos();
    }
    void Line(Vec3 forHuman, Vec3 forPartner, Vec3 forRival, Vec3 forSecondRival) {
        Place(human, forHuman);
        Place(partner, forPartner);
        Place(rival, forRival);
        Place(secondRival, forSecondRival);
    }
};

TEST_F(Mind, CompositesStopAtTheChildThatDecides) {
    Answer no(false), yes(true), never(true);
    Selector selector;
    Sequence sequence;
    RandomSelector random;
    // Without children a selector and a random selector fail, while a sequence succeeds.
    EXPECT_FALSE(selector.Run(partner) || random.Run(partner) || !sequence.Run(partner));
    EXPECT_TRUE(Link(selector, no, yes, never).Run(partner));
    EXPECT_FALSE(Link(sequence, yes, no, never).Run(partner));
    // The selector stops at its first success and the sequence at its first failure, so the third
    // child stays unrun in both.
    EXPECT_EQ(never.runs, 0);
}

TEST_F(Mind, ATackleComesOnAWhimOrFromTheAirButNeverInItsCoolDown) {
    Answer move(true), tackle(true);
    RandomSelector choice;
    Link(choice, move, tackle);
    // The loop only asks the selector and runs no frames in between, so the height and the
    // cool-down set beforehand hold for all 10000 choices.
    const auto tacklesIn10000 = [&] {
        tackle.runs = 0;
        for (int tick = 0; tick < 10000; ++tick) choice.Run(partner);
        return tackle.runs;
    };
    // Odds of 1 in 200 give 50 tackles with a standard deviation of about 7, so a margin of 25
    // rarely fails by chance.
    EXPECT_NEAR(tacklesIn10000(), 50, 25);
    Place(partner, {0, 3, 0});
    EXPECT_EQ(tacklesIn10000(), 10000);
    partner.TackleTimer(1);
    EXPECT_EQ(tacklesIn10000(), 0);
}

TEST_F(Mind, ShootsByRangeAndLaneAndFromAfarGivesWayToACall) {
    // A shot from 8 is taken even when blocked, and one from 12 needs a clear lane. At 18 the lane
    // is clear both times and the call alone decides, while 21 is too far even without a call.
    const struct {
        float distance;
        bool blocked, called, shoots;
    } cases[] = {{8, true, true, true},    {12, true, false, false}, {12, false, true, true},
                 {18, false, false, true}, {18, false, true, false}, {21, false, false, false}};
    CheckShootScore gate;
    RequestPassCondition call;
    Link(gate, call);
    for (const auto& [distance, blocked, called, shoots] : cases) {
        // With a distance of 8 the partner stands at x = 22, so a rival at x = 26 is between it
        // and x = 30. At x = -26 the same rival is far behind it.
        Line({-20, 0, 9}, {30 - distance, 0, 0}, {blocked ? 26 : -26, 0, 0}, {-20, 0, -9});
        human.PassRequest(called);
        EXPECT_EQ(gate.Run(partner), shoots) << distance << " " << blocked << " " << called;
    }
}

TEST_F(Mind, PassesToAnOpenTeammateAndMoreReadilyForwards) {
    // An open lane earns 50 and these markers leave 12 more: enough only with the bonus for going forwards.
    const auto passes = [&](float receiverSpeed, Vec3 marker) {
        // The receiver starts 9 behind the passer. One second on, a speed of 12 brings it to x =
        // 3, ahead of the passer, and a speed of 6 only to x = -3.
        Line({-9, 0, 9}, {0, 0, 0}, marker, {-20, 0, 0});
        human.MoveDir({receiverSpeed, 0, 0});
        SetPassPos lead;
        PassScoreCondition worthIt;
        return Link(lead, worthIt).Run(partner);
    };
    EXPECT_TRUE(passes(12, {-9, 0, 15}));
    EXPECT_FALSE(passes(6, {-9, 0, 15}));
    // This marker stands halfway between the passer and (3, 0, 9), where the receiver is after a
    // second, so the lane is closed.
    EXPECT_FALSE(passes(12, {1.5f, 0, 4.5f}));
}

TEST_F(Mind, GuardsItsGoalFromWhereTheBallIs) {
    // Targets lie on a grid of 6.5. With the ball in its own half a defender goes one step behind
    // it and one step nearer the middle: from (-19.5, 13) to (-26, 6.5). With the ball in the
    // other half it comes no further forward than 19.5 from the centre.
    const struct {
        Vec3 ball, home, away;
    } cases[] = {{{-19.5f, 0.5f, 13}, {-26, 0, 6.5f}, {19.5f, 0, 6.5f}},
                 {{-13, 0.5f, 6.5f}, {-19.5f, 0, 0}, {19.5f, 0, 0}},
                 {{19.5f, 0.5f, -13}, {-19.5f, 0, -6.5f}, {26, 0, -6.5f}}};
    for (const auto& each : cases) {
        ball.Object().Position(each.ball);
        EXPECT_EQ(TargetOf<FindDeffencePos>(partner), each.home);
        EXPECT_EQ(TargetOf<FindDeffencePos>(rival), each.away);
    }
}

TEST_F(Mind, RunsAndDribblesIntoTheSpaceAhead) {
    Line({0, 0, 0}, {-3, 0, 5}, {3, 0, 10}, {-8, 0, 8});
    EXPECT_EQ(TargetOf<FindAttackPos>(partner), Vec3(6.5f, 0, -13));
    // Only the human has moved, from z = 0 to z = 13, and the partner's target follows by one step
    // of 6.5.
    Line({0, 0, 13}, {-3, 0, 5}, {3, 0, 10}, {-8, 0, 8});
    EXPECT_EQ(TargetOf<FindAttackPos>(partner), Vec3(6.5f, 0, -6.5f));
    Line({-20, 0, 0}, {0, 0, 0}, {4, 0, 0}, {6, 0, 9});
    EXPECT_EQ(TargetOf<FindDribblePos>(partner), Vec3(6.5f, 0, -6.5f));
}

TEST_F(Mind, FetchesTheBallAndAnswersACallForAPass) {
    Line({-8, 0, -6}, {-14, 0, 6}, {25, 0, 14}, {25, 0, -14});
    ball.Object().Position({-18, 0.5f, 9});
    Wake(partner);
    // The partner starts 5 away from the ball. The test stops here if it never gets hold of it,
    // since the call below needs a holder to answer it.
    ASSERT_TRUE(RunUntil([&] { return partner.HoldsBall(); }, 2));
    human.PassRequest(true);
    EXPECT_TRUE(RunUntil([&] { return human.HoldsBall(); }, 2));
}

TEST_F(Mind, TakesTheBallOffAnIdleHumanAndScores) {
    Line({0, 0, 0}, {25, 0, 14}, {8, 0, 0}, {8, 0, 8});
    Give(human);
    Wake(rival);
    Wake(secondRival);
    EXPECT_TRUE(RunUntil([] { return Score::OfRoom().away == 1; }, 90));
}

TEST_F(Mind, StandsStillUnderTheLoadingOverlay) {
    PopupManager::EnableLoadingUI();
    const Vec3 before = partner.Position();
    Wake(partner);
    EXPECT_EQ(partner.Position(), before);
}

TEST_F(Mind, PlaysOnWithoutTeammateOrOpponents) {
    for (Player* player : {&secondRival, &partner}) RoomClient::Despawn(*player->View());
    // No finder would choose this point by itself, so finding it unchanged shows that a node with
    // nobody to aim at succeeds and leaves the target alone.
    rival.TargetPos({1, 2, 3});
    EXPECT_EQ(TargetOf<FindAttackPos>(rival), Vec3(1, 2, 3));
    EXPECT_EQ(TargetOf<SetPassPos>(rival), Vec3(1, 2, 3));
    EXPECT_EQ(TargetOf<TargetCelebration>(rival), Vec3(1, 2, 3));
    EXPECT_EQ(TargetOf<TargetDribbler>(rival), Vec3(1, 2, 3));
    Wake(rival);
    EXPECT_TRUE(RunUntil([] { return Score::OfRoom().away == 2; }, 110));
}

}  // namespace
}  // namespace brimbo
