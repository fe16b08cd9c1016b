#include "match/cast/glance.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace brimbo {
namespace {

/// Degrees that a head seen in profile turns.
constexpr float HEAD_TURN = 32;
/// Degrees that it would tip back for a camera straight above it.
constexpr float HEAD_TIP = 34;
constexpr float FIGURE_DEGREES_PER_SECOND = 720;

bool PlaysToTheCrowd(const Animator& figure) {
    return figure.IsInState("mood") || (figure.GetBool("Celebration") && figure.GetFloat("Speed") < 1);
}

}  // namespace

void Glance::OnCreate() {
    _figure = Object().Find("Figure");
    _head = Object().Find("Head");
}

void Glance::FinishPose(float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    TurnFigure(camera->Object().Forward(), seconds);
    TurnHead(camera->Object().Forward());
}

void Glance::TurnFigure(Vec3 sight, float seconds) {
    const float toCamera = DeltaAngle(EulerAngles(Object().Rotation()).y, EulerAngles(LookRotation(-sight)).y);
    _figureYaw = MoveTowards(_figureYaw, PlaysToTheCrowd(*Object().Get<Animator>()) ? toCamera : 0,
                             FIGURE_DEGREES_PER_SECOND * seconds);
    _figure->LocalRotation(AngleAxis(_figureYaw, Axis::UP) * _figure->LocalRotation());
}

void Glance::TurnHead(Vec3 sight) {
    const Vec3 face = _head->Forward();
    const Vec3 across = Normalized(Cross(Axis::UP, sight));
    // Tipped away from the camera, a head that has its back to it would seem to hang.
    const float shown = 1 - Clamp01(Dot(face, Normalized(Flat(sight))));
    const Quat turn = AngleAxis(HEAD_TURN * Dot(face, across), Axis::UP);
    _head->Rotation(AngleAxis(HEAD_TIP * -sight.y * shown, across) * turn * _head->Rotation());
}

}  // namespace brimbo
