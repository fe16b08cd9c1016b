/*
 * Plays the opening of a box in front of a camera that draws into a texture, and can also draw a
 * single still of a closed box. Initialize picks the gold or the silver box, takes its animator
 * and starts Open as a task. Open runs the idle clip and then the opening clip, tells the callback
 * and releases the object. Picture needs none of that state, as it builds its own stage and
 * removes it again.
 */
#include "screens/shop/box_open_preview.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"

namespace brimbo {
namespace {

constexpr int TEXTURE_WIDTH = 960;
constexpr int TEXTURE_HEIGHT = 640;
constexpr int PICTURE_PIXELS = 384;
constexpr float EFFECT_SECONDS = 2;

// Every type other than this one is shown as gold, an unknown or empty one included.
bool IsSilver(std::string_view type) {
    return type == "world_box";
}

}  // namespace

void BoxOpenPreview::Describe(Schema& schema) {
    schema.Field("goldBox", &BoxOpenPreview::_goldBox)
        .Field("silverBox", &BoxOpenPreview::_silverBox)
        .Field("camera", &BoxOpenPreview::_camera);
}

Bitmap BoxOpenPreview::Picture(std::string_view type) {
    SceneObject& studio = Template::Get("Prefab/Object/BoxPicture").Instantiate();
    RenderTexture picture(PICTURE_PIXELS, PICTURE_PIXELS);
    Renderer::DrawAlone(*studio.Find(IsSilver(type) ? "silver" : "gold"), studio.GetInChildren<Camera>()->GetLens(),
                        picture);
    studio.SetActive(false);
    studio.Destroy();
    return picture.Read();
}

void BoxOpenPreview::Initialize(std::string_view type, PopupCallback callback) {
    _callback = std::move(callback);
    // Made once and kept when the object is used again, so a texture handed out earlier by
    // GetTexture is the one that the next opening draws into.
    if (!_texture) _texture = std::make_shared<RenderTexture>(TEXTURE_WIDTH, TEXTURE_HEIGHT);
    _camera->Target(_texture);
    _silverBox->SetActive(IsSilver(type));
    _goldBox->SetActive(!IsSilver(type));
    _ani = (IsSilver(type) ? _silverBox : _goldBox)->Get<Animator>();
    StartTask(Open());
}

Task BoxOpenPreview::Open() {
    _ani->Rebind();
    _ani->Play("box_idle");
    // Gives the animator a frame to enter the clip. Without it UntilClipEnds could read the state
    // of the clip before, which after the idle is already at its end, and the opening would be cut
    // short.
    co_await Wait::NextFrame();
    co_await UntilClipEnds();

    _ani->Play("box_open");
    co_await Wait::NextFrame();
    SceneObject* effect = ResourceManager::Load("Prefab/Effect/FX_box_open", nullptr, _silverBox->Position());
    ResourceManager::ReleaseAtTime(effect, EFFECT_SECONDS);
    SoundManager::PlayEffect("Sound/interface_boxopen");
    co_await UntilClipEnds();

    // Emptied before the call, so the callback is heard once and a pooled object does not hold on
    // to it. The object is released only afterwards.
    if (const PopupCallback callback = std::exchange(_callback, {})) callback(true);
    ResourceManager::Release(&Object());
}

// A normalizedTime of 1 is one full run of the clip. A clip already there ends the wait without
// another frame.
Task BoxOpenPreview::UntilClipEnds() {
    while (_ani->CurrentState().normalizedTime < 1) co_await Wait::NextFrame();
}

}  // namespace brimbo
