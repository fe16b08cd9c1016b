/*
 * Stages a match, changes it directly through the ball, the players or the play manager, and reads
 * back what the HUD shows by looking elements up by name. The fixture takes the players and the
 * ball from the staged match, while the emoji case runs a venue against a scripted opponent and
 * the corner case is pure geometry. Widgets that follow the world need frames to catch up, so most
 * checks come after some have been run.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/scene/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/placing.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/celebration_select_ui.h"
#include "match/hud/edge_marker.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "support/scripted_peer.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

/// How opaque an object is drawn now, with the fades and tweens of its canvas played.
float DrawnAlpha(const SceneObject& object) {
    class Painting final : public PlacementVisitor {
    public:
        explicit Painting(const SceneObject& target) : _target(target) {}

        // The alpha is taken after the object's widgets have animated the placement, so a fade in
        // progress counts. Read before that, it would miss the tween.
        bool Enter(Placement& placement) override {
            ForEachWidget(*placement.object, [&](const Widget& widget) { widget.Animate(placement); });
            if (placement.object == &_target) alpha = placement.alpha;
            return true;
        }

        // Stays 0 if the walk never meets the target, so an object that is not drawn reads as
        // fully transparent.
        float alpha = 0;

    private:
        const SceneObject& _target;
    };
    Painting painting(object);
    for (const Canvas* canvas : Canvas::InOrder()) Walk(*canvas, painting);
    return painting.alpha;
}

class Widgets : public testing::Test, public StagedMatch {
protected:
    static bool Shows(Player& player, std::string_view part) { return player.Object().Find(part)->ActiveInHierarchy(); }
    static Color ArrowOver(Player& player) { return player.Object().Find("Plate/Marker/Arrow")->Get<Image>()->Tint(); }

    /// From the middle of the screen; none while it is hidden.
    static std::optional<Vec2> Marker(const std::string& name) {
        // Two frames let the marker catch up with whatever the caller has just changed.
        RunFrames(2);
        if (!User::Find(name + "/Body")) return std::nullopt;
        // Measured from the middle, the sign gives the side: negative x is left, negative y is
        // below.
        return User::PointAt(name + "/Body") - Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    }
};

TEST_F(Widgets, TheBarFollowsTheClockTheScoreAndBurningTime) {
    ScoreAndRestart(TEAM_TYPE::AWAY);
    // This leaves 65.9 seconds to play. Two frames later the rest is still above 65, and the
    // display cuts the fraction off: 01:05, not 01:06.
    PlayManager::PlayTimer(PlayManager::DefaultGameTime() - 65.9f);
    ball.CallBurningTime(TEAM_TYPE::HOME);
    PlayScene::AnnounceBurningTime();
    RunFrames(2);
    EXPECT_EQ(User::Read("TimeScore/Time"), "01:05");
    EXPECT_EQ(User::Read("TimeScore/Score"), "0 : 1");
    EXPECT_EQ(User::Read("TimeScore/Home/Name"), "Robin");
    EXPECT_EQ(User::Read("TimeScore/Away/Name"), rival.Nickname());
    EXPECT_TRUE(User::Find("TimeScore/Home/Burning"));
    EXPECT_FALSE(User::Find("TimeScore/Away/Burning"));
}

// The new score bounces in the place of the old one, and may never be out of sight meanwhile.
TEST_F(Widgets, TheScoreStaysInSightWhileItChanges) {
    // The argument is the side whose goal the ball enters, so AWAY gives the home side its point
    // and 1 : 0. ScoreAndRestart names the scoring side instead: AWAY gives 0 : 1.
    ball.EnterGoal(TEAM_TYPE::AWAY);
    // The frame is run after the checks, so the first pass looks at the very moment of the goal.
    for (int frame = 0; frame < 40; ++frame, RunFrames(1)) {
        ASSERT_EQ(User::Read("TimeScore/Score"), "1 : 0");
        ASSERT_FLOAT_EQ(DrawnAlpha(*User::Find("TimeScore/Score")), 1) << "frame " << frame;
    }
}

TEST_F(Widgets, OnlyTheOwnSideIsMarkedAndItsArrowsShowPossession) {
    Give(partner);
    EXPECT_EQ(ArrowOver(human), Palette::Get("go"));
    EXPECT_EQ(ArrowOver(partner), Palette::Get("go"));
    Give(rival);
    EXPECT_EQ(ArrowOver(human), Color());
    EXPECT_FALSE(Shows(rival, "Plate/Marker"));
    for (Player* player : ObjectManager::GetPlayerList()) {
        // The ball mark belongs to the holder on either side, the gauge to the human alone,
        // whoever has the ball.
        EXPECT_EQ(Shows(*player, "BallMark"), player == &rival);
        EXPECT_EQ(Shows(*player, "GaugeFill"), player == &human);
    }
}

TEST_F(Widgets, TheMarkersPointAtWhatIsOffTheScreenWhileTheBallIsInPlay) {
    const auto lookFrom = [&](Vec3 humanAt, Vec3 ballAt) {
        Place(human, humanAt);
        ball.Object().Position(ballAt);
        // The markers depend on what the view shows, so it gets time to settle after the human has
        // been moved.
        RunSeconds(2);
    };
    lookFrom({22, 0.02f, 0}, {17, 0.5f, 0});
    EXPECT_FALSE(Marker("Radar"));
    EXPECT_FALSE(Marker("GoalMarker"));

    lookFrom({10, 0.02f, 0}, {-25, 0.5f, 0});
    EXPECT_LT(Marker("Radar").value().x, -400);
    // The tip has to lie further out than the body, or the marker would point back into the
    // screen.
    EXPECT_LT(User::PointAt("Radar/Tip").x, User::PointAt("Radar/Body").x - 30);

    // The ball is behind the camera, where a plain projection would put it at the top.
    lookFrom({-15, 0.02f, 16}, {-15, 0.5f, -16});
    EXPECT_LT(Marker("Radar").value().y, -250);
    EXPECT_GT(Marker("GoalMarker").value().x, 400);

    // A goal ends play, which hides the radar although the ball has not been brought back into
    // view.
    ball.EnterGoal(TEAM_TYPE::AWAY);
    EXPECT_FALSE(Marker("Radar"));
}

TEST(EdgeMarker, KeepsTheDirectionOfAPointBeyondACorner) {
    const Box area{{-100, -50}, {100, 50}};
    // The whole vector shrinks by one factor. Here x needs 100/400 = 1/4 and y needs 50/400 = 1/8;
    // the smaller wins and gives (50, -50, 1). Clamping each axis by itself would give (100, -50)
    // and bend the direction.
    EXPECT_EQ(PulledInto(area, {400, -400, 8}), Vec3(50, -50, 1));
    // Now x decides with 1/4, so y falls from 40 to 10 and the depth from 8 to 2.
    EXPECT_EQ(PulledInto(area, {-400, 40, 8}), Vec3(-100, 10, 2));
    EXPECT_EQ(PulledInto(area, {20, 30, 8}), Vec3(20, 30, 8));
}

TEST_F(Widgets, TheScorerPicksAMountedCelebrationForBothAndMaySkipIt) {
    // Slots count from 1: Slot2 gets 0 and must not appear, Slot3 gets 5, the ID both players have
    // to play. The values are set before Initialize so that the panel is built from them.
    UserManager::_celebration = {1, 0, 5, 0};
    PlayScene::GetCelebrationSelectUI()->Initialize();
    // The scorer has to be known before the goal is counted, since the choice is offered to
    // whoever shot last.
    ball.ShootID(human.PlayerID());
    ball.EnterGoal(TEAM_TYPE::AWAY);
    RunSeconds(1);
    EXPECT_FALSE(User::Find("Slot2"));
    User::Click("Slot3");
    for (const Player* player : {&human, &partner}) EXPECT_EQ(player->Ani()->GetFloat("CelebrationID"), 5);
    EXPECT_FALSE(User::Find("CelebrationSelect"));

    Input::Send(PadSource::GAMEPAD, PadButton::Y, true);
    EXPECT_TRUE(RunUntil([] { return !User::Find("Skip"); }, 0.2f));
    EXPECT_TRUE(RunUntil([&] { return !ball.Goal(); }, 2));
}

TEST_F(Widgets, TheSideThatConcededOnlySeesTheSecondsRunOut) {
    rival.SkipTime(10);
    ball.ShootID(rival.PlayerID());
    ball.EnterGoal(TEAM_TYPE::HOME);
    EXPECT_EQ(User::Read("Skip/Seconds"), "4 sec");
    RunSeconds(1.6f);
    EXPECT_EQ(User::Read("Skip/Seconds"), "2 sec");
    EXPECT_FALSE(User::Find("SkipButton"));
    EXPECT_FALSE(User::Find("CelebrationSelect"));
}

TEST(MenuUI, AnEmojiShowsOverTheHumanAndReachesTheOpponent) {
    MatchVenue venue;
    ScriptedPeer peer(venue, ScriptedPeer::ROLE::GUEST);
    RunUntil([] { return PlayManager::GameStart(); });
    EXPECT_FALSE(User::Find("EmojiList"));
    User::Click("EmojiToggle");
    // Empties the record of calls, so the count below covers what the click on the emoji sends and
    // nothing earlier.
    peer.TakeCalls();
    User::Click("Emoji4");
    RunFrames(10);

    EXPECT_EQ(ObjectManager::GetPlayer()->Object().Find("Emoji")->GetInChildren<Image>()->Source().Path(),
              "Raw/UI/emoji_4");
    EXPECT_EQ(std::ranges::count(peer.TakeCalls(), "RPCEmoji", &msg::Call::name), 1);
}

}  // namespace
}  // namespace brimbo
