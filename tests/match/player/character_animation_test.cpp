/*
 * Plays character actions through the animator and checks what their animation events lead to. One
 * case uses a body with no match around it, where a listener hears the events; the other takes the
 * ball away between the start of a shot and its kick.
 */
#include "match/player/character_animation.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

struct Listener : LobbyFigure {
    void OnShoot() override { heard += "kick "; }
    // No space follows, so the text "kick end" proves the order and also that each event came
    // once.
    void AnimationRelease() override { heard += "end"; }

    std::string heard;
};

TEST(CharacterAnimation, ABodyOutsideAMatchPlaysEveryActionAndTellsItsLobbyFigure) {
    const StartedSandbox game;
    SceneObject& body = Template::Get("Prefab/Player/Character/father").Instantiate();
    Listener& figure = body.Add<Listener>();
    body.Get<CharacterAnimation>()->SetLobbyPlayer(&figure);
    const auto play = [&](AnimatorId action) {
        body.Get<Animator>()->SetBool(action, true);
        // The flag stays on long enough for the action to begin and is then cleared, with a pause
        // so that the next action starts from rest.
        RunSeconds(0.45f);
        body.Get<Animator>()->SetBool(action, false);
        RunSeconds(0.3f);
    };
    play("Shoot");
    EXPECT_EQ(figure.heard, "kick end");
    static constexpr AnimatorId OTHERS[] = {"Attack", "JumpKick", "JumpShoot", "Tackle", "Sliding", "Double_Jump"};
    // Nothing is compared here; the actions just have to run through without a match to answer
    // their events.
    for (const AnimatorId action : OTHERS) play(action);
}

TEST(CharacterAnimation, AKickAtABallThatHasBeenLostSendsNothing) {
    const StagedMatch match;
    StagedMatch::Place(match.partner, {0, 0, 0});
    StagedMatch::Place(match.rival, {0, 0, 8});
    match.Give(match.partner);
    match.partner.Shoot(0.5f);
    // No frame runs between the shot and this, so the ball has changed hands before the kick is
    // due.
    match.Give(match.rival);
    RunSeconds(0.5f);
    EXPECT_TRUE(match.rival.HoldsBall());
    EXPECT_LE(match.partner.TackleTimer(), 0);
}

}  // namespace
}  // namespace brimbo
