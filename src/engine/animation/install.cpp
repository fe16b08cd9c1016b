/*
 * Registers the animation components by name and ties the animators to two signals: the world's
 * animation phase advances them, and the moment before a draw poses them.
 */
#include "engine/animation/install.h"

#include "engine/animation/animator.h"
#include "engine/animation/dangle.h"
#include "engine/animation/limb.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace brimbo {

void InstallAnimation() {
    RegisterComponent<Animator>("Animator");
    RegisterComponent<Dangle>("Dangle");
    RegisterComponent<Limb>("Limb");
    World::On(Phase::ANIMATION).ConnectForever(&Animator::AdvanceAll);
    Renderer::BeforeDraw().ConnectForever(&Animator::PoseAll);
}

}  // namespace brimbo
