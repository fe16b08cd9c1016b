/*
 * Swaps the previewed figure and runs its entrances. The walk moves this component's own object,
 * not the figure, so the position outlasts a swap; EndWalk therefore comes before each new model
 * or entrance, and again on hiding.
 */
#include "screens/widgets/preview_model.h"

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "screens/widgets/figure.h"

namespace brimbo {
namespace {

constexpr Vec3 WALK_START{0, 0, -3};
constexpr float WALK_SPEED = 1.5f;
constexpr float ARRIVED_WITHIN = 0.01f;

}  // namespace

Animator* PreviewModel::Ani() const {
    return _ani;
}

void PreviewModel::OnCreate() {
    _blackMaterial = Material::Load("Raw/Character/Materials/blackMat");
}

void PreviewModel::ChangeModel(const std::string& id, bool black) {
    // The exchange stores the new id and compares the old one in a single step.
    if (std::exchange(_id, id) == id) return;
    EndWalk();
    if (_model) Figure::Dismiss(*_model);
    // A new figure starts without a celebration, so asking for the same id again plays it on this
    // one.
    _celebrationID = 0;
    _model = &Figure::Create(id, &Object());
    _ani = _model->Get<Animator>();
    if (!black) return;
    for (ModelRenderer* renderer : _model->GetAllInChildren<ModelRenderer>(Search::ALL)) {
        renderer->Look() = _blackMaterial;
    }
}

void PreviewModel::ChangeAnimation(int id) {
    if (std::exchange(_celebrationID, id) != id && _ani) Figure::Celebrate(*_ani, id);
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
    // From z = -3 at 1.5 units a second the walk takes about two seconds. The small tolerance
    // spares the loop an exact comparison with zero.
    while (Length(Object().LocalPosition()) > ARRIVED_WITHIN) {
        co_await Wait::NextFrame();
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
