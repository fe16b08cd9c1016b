#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class Camera;
class PreviewModel;
class RenderTexture;

/// A narrow live picture of one figure standing idle. Its camera rests until it has one.
class ShopPreview : public Component {
public:
    static void Describe(Schema& schema);

    void ChangeModel(const std::string& id, bool black);
    const std::shared_ptr<RenderTexture>& GetTexture() const { return _renderTexture; }

private:
    void OnCreate() override;

    Ref<Camera> _camera;
    Ref<PreviewModel> _model;
    std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace brimbo
