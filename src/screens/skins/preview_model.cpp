/*
 * Holds the one figure on the stage, swaps it for another and plays its animations. The entrance
 * is a task that moves this object over many frames, so whatever changes the figure or starts an
 * animation of its own calls EndWalk first.
 */
#include "screens/skins/preview_model.h"

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr Vec3 WALK_START{0, 0, -3};
// The entrance covers 3 units at 1.5 a second, so it takes about two seconds.
constexpr float WALK_SPEED = 1.5f;
constexpr float ARRIVED_WITHIN = 0.01f;

void Blacken(const SceneObject& figure) {
    const Material blackMaterial = Material::Load("Raw/Character/Materials/blackMat");
    for (ModelRenderer* renderer : figure.GetAllInChildren<ModelRenderer>(Search::ALL)) {
        renderer->Look() = blackMaterial;
    }
}

}  // namespace

Animator* PreviewModel::Ani() const {
    return _ani;
}

void PreviewModel::ChangeModel(const std::string& id, bool black) {
    // A figure that is already on stage is kept, and its animation runs on.
    if (id == _id) return;
    const Template& figure = Template::Get("Prefab/Player/Character/" + id);
    EndWalk();
    if (_model) {
        // The old figure is hidden at once, so it cannot be seen beside the new one, whenever its
        // destruction takes effect.
        _model->SetActive(false);
        _model->Destroy();
    }
    _id = id;
    // The new figure has not celebrated yet. With the old id kept, ChangeAnimation would take the
    // same celebration as already playing.
    _celebrationID = 0;
    _model = &figure.Instantiate(&Object());
    _ani = _model->Get<Animator>();
    if (black) Blacken(*_model);
}

void PreviewModel::ChangeAnimation(int id) {
    // Callers may repeat an id freely, since only a change restarts the celebration. Id 0 ends it.
    if (std::exchange(_celebrationID, id) == id || !_ani) return;
    if (id != 0) {
        _ani->SetFloat("CelebrationID", static_cast<float>(id));
        _ani->Play("CelebrationBlend Tree");
    }
    _ani->SetBool("Celebration", id != 0);
}

void PreviewModel::AnimationNew() {
    EndWalk();
    StartTask(WalkIn());
}

void PreviewModel::AnimationUpgrade() {
    EndWalk();
    _ani->Rebind();
    _ani->SetTrigger("Upgrade");
}

Task PreviewModel::WalkIn() {
    _ani->Rebind();
    _ani->SetTrigger("Card");
    Object().LocalPosition(WALK_START);
    while (Length(Object().LocalPosition()) > ARRIVED_WITHIN) {
        co_await Wait::NextFrame();
        // At 60 frames a second a step is 0.025 units. MoveTowards does not pass its target, so
        // the loop ends at the centre.
        Object().LocalPosition(MoveTowards(Object().LocalPosition(), Vec3(0), WALK_SPEED * Time::Delta()));
    }
    _ani->SetTrigger("Kiss");
}

// An entrance that is cut short must not leave the next figure at the back of the stage.
void PreviewModel::EndWalk() {
    StopAllTasks();
    Object().LocalPosition(Vec3(0));
}

}  // namespace brimbo
