/*
 * Creates, removes and animates a skin's figure; the caller keeps the reference and decides when
 * to dismiss it.
 */
#include "screens/widgets/figure.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace brimbo::Figure {

SceneObject& Create(const std::string& skinID, SceneObject* parent) {
    return Template::Get("Prefab/Player/Character/" + skinID).Instantiate(parent);
}

void Dismiss(SceneObject& figure) {
    figure.SetActive(false);
    figure.Destroy();
}

void Idle(Animator& figure) {
    // The random value sets where the animation starts, which keeps neighbours from moving in
    // unison.
    figure.Play("MoveBlend Tree", Random::Value());
}

void Celebrate(Animator& figure, int id) {
    figure.SetBool("Celebration", id != 0);
    if (id == 0) return;
    // Chosen before Play, so the blend tree starts with the right celebration.
    figure.SetFloat("CelebrationID", static_cast<float>(id));
    figure.Play("CelebrationBlend Tree");
}

}  // namespace brimbo::Figure
