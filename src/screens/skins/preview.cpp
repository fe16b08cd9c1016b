/*
 * Controls what is filmed of the figure on the stage: the texture camera, the full-screen camera
 * or neither. The static calls act on _instance, which OnCreate sets, and Film makes each switch
 * in one place.
 */
#include "screens/skins/preview.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "screens/widgets/preview_model.h"

namespace brimbo {
namespace {

constexpr int TEXTURE_WIDTH = 200;
constexpr int TEXTURE_HEIGHT = 340;
/// The skins window shows it larger than that.
constexpr int TEXTURE_DENSITY = 2;

}  // namespace

void Preview::Describe(Schema& schema) {
    schema.Field("camera", &Preview::_camera)
        .Field("cameraFull", &Preview::_cameraFull)
        .Field("model", &Preview::_model)
        .Field("scenery", &Preview::_scenery)
        .Field("confetti", &Preview::_confetti);
}

void Preview::OnCreate() {
    _instance = this;
    _renderTexture = std::make_shared<RenderTexture>(TEXTURE_WIDTH, TEXTURE_HEIGHT, TEXTURE_DENSITY);
    _camera->Target(_renderTexture);
    // Disable works through _instance, so that has to be set by now. The stage starts with both
    // cameras off and the figure hidden.
    Disable();
}

void Preview::ChangeModel(const std::string& id, bool black) {
    _instance->_model->ChangeModel(id, black);
}

std::shared_ptr<RenderTexture> Preview::GetTexture() {
    return _instance->_renderTexture;
}

void Preview::SetFullScreen(bool full) {
    _instance->Film(!full, full);
}

void Preview::Disable() {
    // Unlike the other static calls, this one may be made when there is no stage.
    if (_instance) _instance->Film(false, false);
}

void Preview::Film(bool toTexture, bool toScreen) {
    _camera->Enabled(toTexture);
    _cameraFull->Enabled(toScreen);
    _scenery->SetActive(toScreen);
    // Each switch clears the confetti of an earlier entrance, so AnimationNew has to be called
    // after the camera is chosen.
    _confetti->SetActive(false);
    // The figure is active just while one of the cameras films it.
    _model->Object().SetActive(toTexture || toScreen);
}

void Preview::AnimationNew() {
    _instance->_model->AnimationNew();
    _instance->_confetti->SetActive(true);
}

void Preview::AnimationUpgrade() {
    _instance->_model->AnimationUpgrade();
}

}  // namespace brimbo
