#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class Camera;
class PreviewModel;
class RenderTexture;

/// The lobby's stage for one figure, far from the pitch. It is filmed either into a texture or onto the whole screen.
class Preview : public Component {
public:
    static void Describe(Schema& schema);

    static void ChangeModel(const std::string& id, bool black);
    /// The figure alone, on a clear background.
    static std::shared_ptr<RenderTexture> GetTexture();
    /// Switches one of the two cameras on.
    static void SetFullScreen(bool full);
    static void Disable();
    static void AnimationNew();
    static void AnimationUpgrade();

    static inline Ref<Preview> _instance;

private:
    void OnCreate() override;
    void Film(bool toTexture, bool toScreen);

    Ref<Camera> _camera;
    Ref<Camera> _cameraFull;
    Ref<PreviewModel> _model;
    /// What only the full screen shows around the figure.
    Ref<SceneObject> _scenery;
    Ref<SceneObject> _confetti;
    std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace brimbo
