/*
 * Draws whole frames, to the window or into a picture. DrawEverything keeps the order: BeforeDraw
 * lets others settle the scene, the overlay prepares, cameras with a texture draw, then those of
 * the screen, and the overlay goes on top. Textures come before the world so that it can show this
 * frame's pictures. DrawView does the work for any camera: it gathers the renderables that pass a
 * filter into the shared draw list and submits it.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/frame_buffer.h"
#include "engine/render/model/model.h"
#include "engine/render/overlay.h"
#include "engine/render/renderable.h"
#include "engine/render/screen_cover.h"
#include "engine/scene/palette.h"
#include "engine/scene/scene_object.h"

namespace brimbo {
namespace {

constexpr uint32_t WINDOW = 0;
// Even the processor can afford to smooth a picture this small.
constexpr int ALWAYS_SMOOTH_PIXELS = 100'000;
// Meshes that are out of sight are kept for next time, as long as all meshes together weigh less than this.
constexpr size_t MODEL_BYTES = 20'000'000;
constexpr std::string_view SOFTWARE_DRIVERS[] = {"llvmpipe", "softpipe", "SwiftShader"};

using Size = glm::ivec2;

struct State {
    DrawList list;
    FrameBuffer world;
    FrameBuffer resolved;
    FrameBuffer forTextures;
    Overlay* overlay = nullptr;
    std::optional<bool> smoothing;
    DrawStats stats;
};

State& Shared() {
    static State state;
    return state;
}

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(SOFTWARE_DRIVERS,
                               [&](std::string_view driver) { return name.find(driver) != name.npos; });
}

void Clear(std::optional<Color> color) {
    // Colours are premultiplied, so white at alpha 0.5 clears to 0.5 in all four channels. Without
    // a colour only the depth goes, and the picture so far stays.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask; were it still off from earlier drawing, the old depths would
    // remain.
    glDepthMask(GL_TRUE);
    glClear(color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

// Something that cannot be drawn is reported once and switched off, rather than in every frame.
void Gather(Renderable& renderable, DrawList& list) {
    // Set only when Draw returns normally, which is how a failure inside Guard is noticed here.
    bool drawn = false;
    renderable.Guard([&] {
        renderable.Draw(list);
        drawn = true;
    });
    if (!drawn) renderable.Enabled(false);
}

template <class Filter>
void DrawView(const View& view, Filter shows) {
    DrawList& list = Shared().list;
    list.Begin(view);
    // Walks a copy, because Gather may switch a renderable off, and hiding it moves the last entry
    // of the live list into its slot.
    for (Renderable* renderable : std::vector(Renderable::All())) {
        if (shows(renderable->Object())) Gather(*renderable, list);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    list.Submit();
}

void DrawCamera(const Camera& camera, Size size) {
    DrawView({camera.GetLens(), size.x, size.y},
             [&](const SceneObject& object) { return camera.Layers().Has(object.GetLayer()); });
}

void DrawTextureCameras(bool smooth) {
    for (const Camera* camera : Camera::All()) {
        RenderTexture* target = camera->Target().get();
        if (!target) continue;
        // A target of 256 x 256 has 65,536 pixels and is always smoothed; one of 512 x 512 follows
        // the setting.
        const bool small = target->Width() * target->Height() <= ALWAYS_SMOOTH_PIXELS;
        Shared().forTextures.Begin(target->Width(), target->Height(), smooth || small);
        Clear(camera->Background());
        DrawCamera(*camera, {target->Width(), target->Height()});
        Shared().forTextures.CopyTo(target->FrameId(), target->Width(), target->Height());
    }
}

void DrawScreenCameras(Size size) {
    static const Color NO_CAMERA = Palette::Get("ink");
    Clear(NO_CAMERA);
    // Under a cover the screen cameras are skipped and the plain colour remains, but the overlay
    // is still drawn.
    if (ScreenCover::AnyShown()) return;
    for (const Camera* camera : Camera::All()) {
        if (camera->Target()) continue;
        // Alpha is forced to 1 to keep the screen opaque. A camera that does not clear draws over
        // the ones before it, with only the depth reset.
        Clear(camera->Clears() ? std::optional(camera->Background().WithAlpha(1)) : std::nullopt);
        DrawCamera(*camera, size);
    }
}

// Leaves `target` bound at the screen's size.
void DrawWorld(uint32_t target, Size size, bool smooth) {
    const Size screen{Screen::Width(), Screen::Height()};
    // Only an unsmoothed world of the screen's own size can go straight to the target; otherwise
    // it takes a detour through a buffer.
    if (!smooth && size == screen) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, size.x, size.y);
        return DrawScreenCameras(size);
    }
    State& state = Shared();
    state.world.Begin(size.x, size.y, smooth);
    DrawScreenCameras(size);
    // Resolved at its own size first and stretched afterwards, since OpenGL ES cannot scale a
    // multisampled buffer in the same blit.
    if (smooth) {
        state.resolved.Begin(size.x, size.y, false);
        state.world.CopyTo(state.resolved.Id(), size.x, size.y);
    }
    (smooth ? state.resolved : state.world).CopyTo(target, screen.x, screen.y);
}

void DrawOverlay(Overlay& overlay) {
    // Drawing the world leaves depth testing on. The target and the viewport are those that
    // DrawWorld left behind, so this has to follow it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay.DrawOnScreen(Screen::Width(), Screen::Height());
}

void DrawEverything(uint32_t target, Size worldSize, bool smooth) {
    State& state = Shared();
    Renderer::BeforeDraw().Raise();
    // The window is frame buffer 0, so any other target means a screenshot.
    if (state.overlay) state.overlay->Prepare(target != WINDOW);
    DrawTextureCameras(smooth);
    DrawWorld(target, worldSize, smooth);
    if (state.overlay) DrawOverlay(*state.overlay);
    state.stats = Geometry::TakeStats();
    Model::TrimLevels(MODEL_BYTES);
}

}  // namespace

void Renderer::DrawFrame() {
    std::optional<bool>& smoothing = Shared().smoothing;
    // The driver can be asked only once there is a context, hence not before the first frame. A
    // choice made through Smoothing by then is kept.
    if (!smoothing) smoothing = !IsSoftwareDriver();
    DrawEverything(WINDOW, {Screen::RenderWidth(), Screen::RenderHeight()}, *smoothing);
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::Capture() {
    RenderTexture picture(Screen::Width(), Screen::Height());
    // Runs a complete frame, BeforeDraw included, at the window's size and always smoothed,
    // whatever the settings for the screen.
    DrawEverything(picture.FrameId(), {picture.Width(), picture.Height()}, true);
    return picture.Read();
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

void Renderer::DrawAlone(SceneObject& root, const Lens& lens, RenderTexture& target) {
    // Called from an overlay's Prepare, this raises the signal a second time in one frame, so
    // listeners must bear repetition. The buffer shared with the texture cameras is free then, as
    // they draw later.
    BeforeDraw().Raise();
    FrameBuffer& buffer = Shared().forTextures;
    buffer.Begin(target.Width(), target.Height(), true);
    Clear(Color{}.WithAlpha(0));
    DrawView({lens, target.Width(), target.Height()}, [&](const SceneObject& object) { return object.IsWithin(root); });
    buffer.CopyTo(target.FrameId(), target.Width(), target.Height());
}

Signal<>& Renderer::BeforeDraw() {
    static Signal<> signal;
    return signal;
}

void Renderer::SetOverlay(Overlay* overlay) {
    // Kept as a bare pointer and used in each frame, so an overlay has to be replaced, by null if
    // need be, before it is destroyed.
    Shared().overlay = overlay;
}

void Renderer::Smoothing(bool on) {
    Shared().smoothing = on;
}

DrawStats Renderer::Stats() {
    return Shared().stats;
}

}  // namespace brimbo
