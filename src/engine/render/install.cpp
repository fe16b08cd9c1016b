/*
 * Registers the render components by name, then ties drawing and the end of the graphics context
 * to the engine's signals.
 */
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/floor_mark.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_cover.h"
#include "engine/render/sky.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace brimbo {

void InstallRender() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<ScreenCover>("ScreenCover");
    RegisterComponent<ModelRenderer>("ModelRenderer");
    RegisterComponent<FloorMark>("FloorMark");
    RegisterComponent<BlobShadow>("BlobShadow");
    RegisterComponent<Sky>("Sky");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<LineRenderer>("LineRenderer");
    World::On(Phase::DRAW).ConnectForever([] {
        if (Screen::Drawing()) Renderer::DrawFrame();
    });
    // The context takes its driver objects with it. Without this, a GlObject destroyed later would
    // still count as existing and delete an id that is gone or belongs to a newer context.
    Screen::Closing().ConnectForever(GlObject::ForgetAll);
}

}  // namespace brimbo
