/*
 * Plays a staged match through its controls and checks what the human does and what the pad shows.
 * Keys, sticks and fingers are sent as input events, frames are run so that the pad can act on
 * them, and the result is read from the player, the ball or the interface. Input stays as it was
 * last sent, so a key that is not released is still down in the steps that follow, which several
 * tests depend on.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/group.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/flow/play_manager.h"
#include "match/hud/pad_ui.h"
#include "match/items/item.h"
#include "match/items/weapon.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum PLAYER_STATUS;

// The item's id in the data tables, used both to arm a player and to lay the item on the pitch.
constexpr int BAT = 1001;

// No frame runs after the release, so its effect shows once the caller runs some.
void Hold(Key key, float seconds) {
    Input::Send(key, true);
    RunSeconds(seconds);
    Input::Send(key, false);
}

// Press and release are both sent before a frame runs, so this also checks that so short a press
// is not lost.
void Tap(Key key) {
    Input::Send(key, true);
    Input::Send(key, false);
    RunFrames(2);
}

std::string_view IconOn(const std::string& button) {
    return User::Find("Pad/" + button + "/Icon")->Get<Image>()->Source().Path();
}

/// Whether all four buttons can be seen.
bool ButtonsShown() {
    return std::ranges::all_of(std::array{"A", "B", "X", "Y"}, [](std::string_view button) {
        return User::Find(fmt::format("Pad/{}", button))->Get<Group>()->Alpha() == 1;
    });
}

// Deriving from StagedMatch puts its players, ball and helpers directly within the tests' reach.
// Each test begins with the human at the centre.
class Pad : public testing::Test, public StagedMatch {
protected:
    explicit Pad(const MatchSetup& setup = {}) : StagedMatch(setup) { Place(human, {0, 0.02f, 0}); }

    /// Where the human is heading a few frames on.
    Vec3 Heading() {
        RunFrames(3);
        // Normalising leaves the direction alone, whatever the speed; a human who stands still
        // gives a zero vector.
        return Normalized(human.MoveDir());
    }
};

TEST_F(Pad, KeysSteerNoFasterOnTheDiagonalAndOverruleTheStick) {
    // The stick stays pushed to the left for the whole test, so the keys have to win against it.
    Input::Send(PadSource::GAMEPAD, Vec2(-0.5f, 0));
    EXPECT_TRUE(SamePosition(Heading(), {-1, 0, 0}));
    const float halfSpeed = Length(human.MoveDir());

    Input::Send(Key::RIGHT, true);
    Input::Send(Key::UP, true);
    EXPECT_TRUE(SamePosition(Heading(), Normalized(Vec3(1, 0, 1))));
    // Half a push gives half speed, so twice that is full speed. Adding up both keys would give
    // about 1.41 times as much.
    EXPECT_NEAR(Length(human.MoveDir()), halfSpeed * 2, 0.01f);
}

TEST_F(Pad, KeysAndGamepadsHideTheTouchControlsUntilAClickOrATouch) {
    using enum PointerEvent::Kind;
    const auto click = [](int id) {
        Input::Send(PointerEvent{DOWN, {300, 300}, id});
        Input::Send(PointerEvent{UP, {300, 300}, id});
        RunFrames(2);
    };
    EXPECT_TRUE(ButtonsShown());
    Tap(Key::LEFT);
    EXPECT_FALSE(ButtonsShown());
    click(PointerEvent::MOUSE);
    EXPECT_TRUE(ButtonsShown());
    Input::Send(PadSource::GAMEPAD, Vec2(0.5f, 0));
    // The stick is back at rest before a frame runs, and having been used is still enough to hide
    // the buttons.
    Input::Send(PadSource::GAMEPAD, Vec2(0));
    RunFrames(2);
    EXPECT_FALSE(ButtonsShown());
    // An id other than the mouse's stands for a finger, which brings the buttons back just as the
    // click did.
    click(1);
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(Pad, TwoFingersSteerAndJumpAtOnceEvenAfterASpellOnTheKeys) {
    using enum PointerEvent::Kind;
    Tap(Key::LEFT);
    EXPECT_TRUE(User::Find("Pad/A/Hint/Key"));

    // B is out of sight, and the finger finds it all the same.
    Input::Send(PointerEvent{DOWN, {300, 300}, 1});
    // The finger went down at 300 and moves up by 100, which makes a stick pushed straight ahead.
    Input::Send(PointerEvent{MOVE, {300, 400}, 1});
    // A second id, so this finger jumps while the first one goes on steering.
    Input::Send(PointerEvent{DOWN, User::PointAt("Pad/B"), 2});
    EXPECT_TRUE(SamePosition(Heading(), {0, 0, 1}));
    EXPECT_FALSE(human.IsGrounded());
    EXPECT_FALSE(User::Find("Pad/A/Hint/Key"));
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(Pad, APopupStopsTheHumanAndDeadensTheButtons) {
    // Held down until the end of the test, so the last check shows that steering resumes without a
    // new press.
    Input::Send(Key::RIGHT, true);
    RunFrames(3);
    PopupManager::OkPopUp("notice");
    EXPECT_EQ(Heading(), Vec3(0));
    const Vec3 stood = human.Position();
    // Tackle, jump and shot are all tried, and neither the place nor the status may change.
    for (Key key : {Key::ACTION_A, Key::ACTION_B, Key::ACTION_X}) Tap(key);
    EXPECT_TRUE(SamePosition(human.Position(), stood));
    EXPECT_EQ(human.Status(), IDLE);

    User::Click("OkUI/Ok");
    EXPECT_NE(Heading(), Vec3(0));
}

TEST_F(Pad, ATapShootsSoftlyAndAFullChargeGoesOffByItselfOnce) {
    Give(human);
    Tap(Key::ACTION_A);
    ASSERT_TRUE(RunUntil([&] { return ball.IsFree(); }, 1));
    EXPECT_EQ(ball.Power(), BALL_POWER::SLOW);

    RunSeconds(1);
    Give(human);
    // The key is not released again: the charge has to go off by itself, at the overflow power.
    Input::Send(Key::ACTION_A, true);
    ASSERT_TRUE(RunUntil([&] { return ball.IsFree(); }, 1.5f));
    EXPECT_EQ(ball.Power(), BALL_POWER::OVERFLOW);

    RunSeconds(1);
    // The ball is back while the key is still down, and that must not count as the start of
    // another charge.
    Give(human);
    EXPECT_FALSE(Reaches(human, SHOOT, 2));
}

TEST_F(Pad, AChargeFromBeforeTheLineUpDoesNotGoOffAtTheWhistle) {
    Give(human);
    Hold(Key::ACTION_A, 0.4f);
    // No frame has run since the key was released, so the pad meets the release with movement
    // already forbidden.
    PlayManager::MoveAvailable(false);
    RunFrames(5);
    PlayManager::MoveAvailable(true);
    EXPECT_FALSE(Reaches(human, SHOOT, 1));
}

TEST_F(Pad, XTacklesKicksOrDashesAndShowsOnlyTheTacklesCoolDown) {
    Tap(Key::ACTION_X);
    EXPECT_EQ(human.Status(), TACKLE);
    ASSERT_TRUE(Reaches(human, IDLE));
    RunFrames(1);
    const Image& ring = *User::Find("Pad/X/CoolTime")->Get<Image>();
    // The ring empties as the timer runs: 1 second into a cool-down of 4 would leave it at 0.75.
    EXPECT_NEAR(ring.FillAmount(), 1 - human.TackleTimer() / human.TackleCoolTime(), 0.02f);

    // With the ball the same button dashes, so its icon changes and the tackle's ring goes away.
    Give(human);
    Tap(Key::ACTION_X);
    EXPECT_TRUE(human.Dash());
    EXPECT_FALSE(User::Find("Pad/X/CoolTime"));
    EXPECT_EQ(IconOn("X"), "Raw/UI/ingame_icon_run");

    Give(rival);
    // The jump has to come first, because without the ball X in the air is the kick-like dash and
    // on the ground the tackle.
    Tap(Key::ACTION_B);
    Tap(Key::ACTION_X);
    EXPECT_TRUE(human.JumpDash());
    EXPECT_EQ(IconOn("X"), "Raw/UI/ingame_icon_tackle");
}

TEST_F(Pad, AHeldInTheAirPlaysTheSkillOfThoseWhoCanPayForIt) {
    const struct {
        const char* skin;
        bool withBall;
        int gauge;
        std::optional<PLAYER_STATUS> skill;
    } cases[] = {{"malek", false, 100, JUMP_KICK},
                 {"unknown", true, 100, JUMP_SHOOT},
                 {"malek", false, 0, {}},
                 {"maid", false, 100, {}}};
    // The skill costs 50, so a gauge of 100 pays for it and 0 does not. The last row has a full
    // gauge, but its skin has no such skill.
    for (const auto& [skin, withBall, gauge, skill] : cases) {
        SCOPED_TRACE(skin);
        human.SkinID(skin);
        human.SkillCost(50);
        human.DashCount(gauge);
        // Clears the wait that an earlier row's kick may have left, which would otherwise hold
        // back this one.
        human.JumpKickTimer(0);
        Give(withBall ? human : rival);
        // The jump comes first, so that the human is off the ground while A is held.
        Hold(Key::ACTION_B, 0.15f);
        Hold(Key::ACTION_A, 0.15f);
        // Any other status counts as no skill, to match the empty value in the table.
        const bool plays = human.Status() == JUMP_KICK || human.Status() == JUMP_SHOOT;
        EXPECT_EQ(plays ? std::optional(human.Status()) : std::nullopt, skill);
        // Long enough for the skill to end and the human to come down before the next row.
        RunSeconds(4);
    }
}

TEST_F(Pad, OnlyThePartnersBallCanBeCalledForAndTheCallLastsThreeSeconds) {
    Give(rival);
    Tap(Key::ACTION_Y);
    EXPECT_FALSE(human.PassRequest());
    EXPECT_TRUE(User::Find("Pad/Y/Disable"));

    Give(partner);
    Hold(Key::ACTION_Y, 1);
    // The three seconds do not run from the first press: 1 second held and 2.9 more make 3.9, and
    // the call still stands.
    RunSeconds(2.9f);
    EXPECT_TRUE(human.PassRequest());
    RunSeconds(0.2f);
    EXPECT_FALSE(human.PassRequest());
}

TEST_F(Pad, TheAutomaticTargetIsTheFirstOpponentInTheConeAndInReach) {
    // Places a point by its angle from the right, the direction of aim, and its distance from the
    // origin.
    const auto at = [](float degrees, float distance) { return Euler(0, degrees, 0) * Axis::RIGHT * distance; };
    const auto targetWith = [&](Vec3 first, Vec3 second) {
        Place(rival, first);
        Place(secondRival, second);
        return PadUI::AutoTarget({}, {10, 0, 0});
    };
    // The partner stands closest and straight ahead, so each result also shows that team-mates are
    // passed over.
    Place(partner, at(0, 2));
    // The rival wins at a distance of 9 although the other opponent is nearer and dead ahead, so
    // the order of the players decides and not the distance.
    EXPECT_EQ(targetWith(at(39, 9), at(0, 3)), &rival);
    // The edge of the cone lies between 39 and 41 degrees to either side of the aim.
    EXPECT_EQ(targetWith(at(41, 5), at(-39, 5)), &secondRival);
    // One opponent is just beyond the aim's length of 10 and the other is behind, so there is no
    // target.
    EXPECT_EQ(targetWith(at(0, 10.5f), at(180, 3)), nullptr);
}

TEST_F(Pad, ATapSwingsTheWeaponAndALongChargeThrowsItAtTheTarget) {
    Place(rival, {9, 0.02f, 5});
    Weapon::Create(BAT, human.PlayerID(), human.Position());
    RunFrames(2);
    Tap(Key::ACTION_A);
    EXPECT_EQ(human.Status(), ATTACK);
    RunSeconds(1);
    // A swing keeps the weapon in hand, and the throw below needs it.
    ASSERT_TRUE(human.Weapon());

    Hold(Key::ACTION_A, 0.8f);
    EXPECT_TRUE(RunUntil([&] { return rival.Status() != IDLE; }, 2));
    EXPECT_FALSE(human.Weapon());
    // The thrower gets control back once the throw is over.
    EXPECT_TRUE(RunUntil([&] { return human.Control(); }, 2));
}

TEST_F(Pad, FindsAnItemOnlyWithinReach) {
    // From the centre the item is 3 away and is not found; with the human at 1 the gap is 2, which
    // is within reach.
    Item::Create(*DataManager::GetItemDataByID(BAT), {3, 0, 0});
    EXPECT_FALSE(PadUI::FindItem());
    Place(human, {1, 0, 0});
    EXPECT_TRUE(PadUI::FindItem());
}

}  // namespace
}  // namespace brimbo
