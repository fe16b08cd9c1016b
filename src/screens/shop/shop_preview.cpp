/*
 * Draws one model into a small texture that is made on creation, for others to show through
 * GetTexture.
 */
#include "screens/shop/shop_preview.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "screens/widgets/figure.h"
#include "screens/widgets/preview_model.h"

namespace brimbo {
namespace {

constexpr int TEXTURE_WIDTH = 130;
constexpr int TEXTURE_HEIGHT = 300;

}  // namespace

void ShopPreview::Describe(Schema& schema) {
    schema.Field("camera", &ShopPreview::_camera).Field("model", &ShopPreview::_model);
}

void ShopPreview::OnCreate() {
    _renderTexture = std::make_shared<RenderTexture>(TEXTURE_WIDTH, TEXTURE_HEIGHT);
    _camera->Target(_renderTexture);
    _camera->Enabled(false);
}

void ShopPreview::ChangeModel(const std::string& id, bool black) {
    _model->ChangeModel(id, black);
    // Switched on after the model is in place, so the camera does not draw an empty stage. Later
    // changes leave it on.
    _camera->Enabled(true);
    // The animator is asked for after the change, so that the idle pose goes to the figure now
    // shown.
    Figure::Idle(*_model->Ani());
}

}  // namespace brimbo
