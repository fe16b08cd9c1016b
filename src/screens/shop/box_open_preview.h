#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Animator;
class Camera;
class RenderTexture;
struct Bitmap;

/// A box that drops in, rattles and bursts open, filmed into a texture. It goes back to its pool by itself.
class BoxOpenPreview : public Component {
public:
    static void Describe(Schema& schema);

    /// A still of that box, closed, for an icon.
    static Bitmap Picture(std::string_view type);

    /// Starts the opening of that box. `callback` hears true at its end.
    void Initialize(std::string_view type, PopupCallback callback);
    const std::shared_ptr<RenderTexture>& GetTexture() const { return _texture; }

private:
    Task Open();
    Task UntilClipEnds();

    Ref<SceneObject> _goldBox;
    Ref<SceneObject> _silverBox;
    Ref<Camera> _camera;
    Ref<Animator> _ani;
    PopupCallback _callback;
    std::shared_ptr<RenderTexture> _texture;
};

}  // namespace brimbo
