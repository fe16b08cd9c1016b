/*
 * Checks what follows a goal: score, celebration, line-up, burning, injury time and the end of the
 * match. Most tests use the staged match, where a ball that enters the AWAY goal scores for HOME,
 * the side of `human` and `partner`, and one in the HOME goal scores for `rival`. They raise goals
 * directly or through ScoreAndRestart, move the match clock forward by hand, and wait on the state
 * of PlayManager. MoveAvailable() turning false marks the line-up, and turning true again marks
 * the restart.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "match/cast/figures.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/celebration_select_ui.h"
#include "match/pitch/goal.h"
#include "match/pitch/keeper.h"
#include "match/player/goal_sort.h"
#include "match/tuning.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum TEAM_TYPE;

TEST(BurningRules, ASideBurnsWhenFarBehindAtTheEndOrAfterThreeInARow) {
    const struct {
        Score score;
        GoalRun run;
        bool closing;
        std::optional<TEAM_TYPE> side;
    } cases[] = {
        {{4, 1}, {1, 0}, true, AWAY},  {{4, 1}, {1, 0}, false, {}}, {{1, 3}, {0, 1}, true, {}},
        {{0, 3}, {0, 3}, false, HOME}, {{4, 0}, {4, 0}, false, {}}, {{3, 6}, {3, 0}, true, HOME},
    };
    // At 4:1 the away side is three behind and burns, but only in the closing stretch. At 0:3 a
    // run of exactly three is enough without it, while a run of four is not. In the last case the
    // home run of three would point to AWAY, yet the deficit at 3:6 wins and HOME burns.
    for (const auto& [score, run, closing, side] : cases) {
        EXPECT_EQ(SideToBurn(score, run, closing), side) << score.home << ":" << score.away;
    }
}

class Scoring : public testing::Test, protected StagedMatch {
protected:
    static bool PickerIsShown() { return PlayScene::GetCelebrationSelectUI()->IsShown(); }
    // Reads the current length of the match, which grows once injury time begins, so the last
    // second meant here depends on when it is called.
    static void SkipToLastSecond() { PlayManager::PlayTimer(PlayManager::DefaultGameTime() - 1); }
};

TEST_F(Scoring, AGoalIsCelebratedAndTheConcedingSideKicksOff) {
    Goal& goal = *ObjectManager::GetGoal(AWAY);
    // With the keeper stopped, the dribble below can reach the goal. The check at the end shows
    // that the restart sets him moving again.
    goal.StopKeeper();
    Place(partner, {24, 0, 3});
    Give(partner);
    Steer(partner, Axis::RIGHT, 0.8f);
    ASSERT_EQ(Score::OfRoom(), (Score{1, 0})) << "a dribbled ball counts too";
    EXPECT_EQ(human.Status(), PLAYER_STATUS::CELEBRATION);
    EXPECT_NE(rival.Status(), PLAYER_STATUS::CELEBRATION);
    EXPECT_TRUE(PickerIsShown());
    EXPECT_FALSE(ObjectManager::GetGoal(HOME)->MoveAni()->IsPlaying());

    ASSERT_TRUE(RunUntil([] { return !PlayManager::MoveAvailable(); }, EtcValue("celebration_time") + 1));
    EXPECT_FALSE(PickerIsShown());
    EXPECT_NEAR(Length(rival.Position()), 1, 0.01f);
    EXPECT_EQ(Steer(partner, Axis::RIGHT, 2), 0) << "nobody moves before the whistle";
    EXPECT_LT(partner.Position().x, -20);

    ASSERT_TRUE(RunUntil([] { return PlayManager::MoveAvailable(); }, 1.1f));
    EXPECT_TRUE(rival.HoldsBall());
    EXPECT_TRUE(goal.MoveAni()->IsPlaying());
    EXPECT_EQ(Score::OfRoom(), (Score{1, 0}));
}

TEST_F(Scoring, OwnGoalsAndGoalsByNobodyAreCelebratedByTheSideThatGains) {
    // Tries a player of the conceding side, the id 0, and an id that belongs to nobody on the
    // pitch. The away side has to celebrate in all three cases.
    for (const int kicker : {human.PlayerID(), 0, 4711}) {
        ball.ShootID(kicker);
        ball.EnterGoal(HOME);
        EXPECT_EQ(rival.Status(), PLAYER_STATUS::CELEBRATION);
        EXPECT_TRUE(RunUntil([this] { return secondRival.Ani()->GetBool("Celebration"); }, 5.1f));
        ASSERT_TRUE(RunUntil([this] { return !ball.Goal(); }, EtcValue("celebration_time")));
        // Lets play restart before the next kicker's goal, so that each one is scored in open
        // play.
        RunUntil([] { return PlayManager::MoveAvailable(); });
    }
}

TEST_F(Scoring, ABurningSidesNextGoalCountsDoubleAndOnlyThatEndsIt) {
    for (int goal = 0; goal < 3; ++goal) {
        EXPECT_FALSE(PlayManager::BurningTime());
        ScoreAndRestart(HOME);
    }
    EXPECT_TRUE(PlayManager::AwayBurning());
    // The flames are on the goal that the burning side shoots at: AWAY burns, and its goals go
    // into the HOME goal.
    EXPECT_TRUE(ObjectManager::GetGoal(HOME)->Object().Find("Flames")->ActiveSelf());
    ScoreAndRestart(HOME);
    EXPECT_TRUE(PlayManager::AwayBurning());

    ScoreAndRestart(AWAY);
    // Four home goals count one each, and the single away goal counts two because that side was
    // burning.
    EXPECT_EQ(Score::OfRoom(), (Score{4, 2}));
    EXPECT_FALSE(PlayManager::BurningTime());
    EXPECT_FALSE(ObjectManager::GetGoal(HOME)->Object().Find("Flames")->ActiveSelf());
}

TEST_F(Scoring, ASideThreeBehindBurnsWhenTheClosingSecondsBegin) {
    // Makes it 1:4 without three in a row, so the deficit alone can set the home side burning, and
    // not before the closing stretch.
    for (const TEAM_TYPE side : {AWAY, AWAY, HOME, AWAY, AWAY}) ScoreAndRestart(side);
    EXPECT_FALSE(PlayManager::BurningTime());
    // Half a second before the closing stretch, so the one second run next crosses its start.
    PlayManager::PlayTimer(PlayManager::DefaultGameTime() - PlayManager::BURNING_TIME - 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(PlayManager::HomeBurning());
    EXPECT_NEAR(PlayManager::BuringStartTime(), PlayManager::BURNING_TIME, 0.1f);
}

TEST_F(Scoring, TheDecidingGoalEndsTheMatchAfterItsCelebrationAndPlayNeverRestarts) {
    // Leaves the score at 4:1 with no run of three, so nobody burns and the next home goal counts
    // one, making 5:1.
    for (const TEAM_TYPE side : {HOME, HOME, AWAY, HOME, HOME}) ScoreAndRestart(side);
    EXPECT_FALSE(PlayManager::GetGameOver());
    Place(human, {5, 0, 5});
    ball.EnterGoal(AWAY);
    EXPECT_TRUE(PlayManager::GetGameOver());
    RunSeconds(EtcValue("celebration_time"));
    EXPECT_FALSE(PlayScene::IsResultShown());

    EXPECT_TRUE(RunUntil(PlayScene::IsResultShown, 2));
    // A line-up would have moved him from where he was placed, so an unchanged position shows that
    // play did not restart.
    EXPECT_NEAR(human.Position().x, 5, 0.01f);
}

TEST_F(Scoring, ScorersSortByTheirGoalsMostFirst) {
    rival.GoalCount(2);
    partner.GoalCount(1);
    std::vector<Player*> scorers{&human, &rival, &secondRival, &partner};
    std::ranges::stable_sort(scorers, GoalSort());
    // The two players without goals keep their order from the input, which takes a stable sort and
    // a GoalSort that treats equal counts as equal.
    EXPECT_EQ(scorers, (std::vector{&rival, &partner, &human, &secondRival}));
}

TEST_F(Scoring, NoGoalCountsAfterTheFinalWhistle) {
    // The lead matters: a level score would go to injury time instead of ending the match.
    ScoreAndRestart(HOME);
    SkipToLastSecond();
    ASSERT_TRUE(RunUntil(PlayManager::GetGameOver, 1.1f));
    ball.EnterGoal(HOME);
    EXPECT_TRUE(RunUntil(PlayScene::IsResultShown, 2));
    EXPECT_EQ(Score::OfRoom(), (Score{1, 0}));
    EXPECT_EQ(PlayManager::PlayTimer(), PlayManager::DefaultGameTime());
}

TEST_F(Scoring, ADrawGoesToInjuryTimeWhoseFirstGoalDecides) {
    // Has to be read before the whistle, because injury time is added to DefaultGameTime() itself.
    const float regularTime = PlayManager::DefaultGameTime();
    SkipToLastSecond();
    RunSeconds(5);
    EXPECT_TRUE(PlayManager::InjuryTime());
    EXPECT_EQ(PlayManager::PlayTimer(), regularTime) << "the clock waits for the whistle";
    EXPECT_EQ(PlayManager::DefaultGameTime(), regularTime + PlayManager::INJURY_TIME);

    ASSERT_TRUE(RunUntil([] { return PlayManager::MoveAvailable(); }, 2));
    ball.EnterGoal(HOME);
    EXPECT_TRUE(PlayManager::GetGameOver());
    EXPECT_TRUE(RunUntil(PlayScene::IsResultShown, 8));
}

TEST_F(Scoring, InjuryTimeCutsACelebrationShortAndRestartsPlayOnlyOnce) {
    ScoreAndRestart(AWAY);
    SkipToLastSecond();
    ball.EnterGoal(AWAY);
    ASSERT_TRUE(RunUntil([] { return PlayManager::InjuryTime(); }, 1.1f));
    EXPECT_FALSE(PickerIsShown());

    ASSERT_TRUE(RunUntil([] { return PlayManager::MoveAvailable(); }, 5.6f));
    EXPECT_GT(Length(rival.Position()), 20) << "nobody is handed the ball for a golden goal";
    // Watches for a second line-up, which the interrupted celebration would cause if its restart
    // were still pending. It stops one second short of the end, and the next wait covers the rest.
    EXPECT_FALSE(RunUntil([] { return !PlayManager::MoveAvailable(); }, PlayManager::INJURY_TIME - 1));
    EXPECT_TRUE(RunUntil(PlayScene::IsResultShown, 3));
    EXPECT_EQ(Score::OfRoom(), (Score{1, 1}));
}

TEST_F(Scoring, MoodsLastFromAGoalToTheLineUpAndFromTheFinalWhistleOn) {
    const auto moods = [this] {
        const auto of = [](const Player& player) { return static_cast<MOOD>(player.Ani()->GetFloat("Mood")); };
        return std::pair(of(human), of(rival));
    };
    ball.EnterGoal(HOME);
    EXPECT_EQ(moods(), std::pair(MOOD::GLUM, MOOD::GLAD));
    ASSERT_TRUE(RunUntil([] { return !PlayManager::MoveAvailable(); }));
    EXPECT_EQ(moods(), std::pair(MOOD::CALM, MOOD::CALM));

    ASSERT_TRUE(RunUntil([] { return PlayManager::MoveAvailable(); }));
    // The away side leads 2:0 after this, so the last goal, which is a home goal, makes it 2:1 and
    // still leaves `human` on the losing side.
    ScoreAndRestart(AWAY);
    SkipToLastSecond();
    ball.EnterGoal(AWAY);
    ASSERT_TRUE(RunUntil(PlayScene::IsResultShown));
    EXPECT_EQ(moods(), std::pair(MOOD::GLUM, MOOD::GLAD)) << "a last goal is no comfort";
}

}  // namespace
}  // namespace brimbo
