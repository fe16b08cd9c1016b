#include "match/cast/portraits.h"

#include <fmt/core.h>

#include <cmath>

#include "base/assets.h"
#include "engine/animation/animator.h"
#include "engine/render/model/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace brimbo {
namespace {

constexpr int PIXELS = 256;
/// A long lens flatters a big head.
constexpr float FOV = 14;
constexpr float MARGIN = 0.1f;
/// From the middle of the head down to the chest, where a portrait ends.
constexpr float BUST_DEPTH = 1.2f;
constexpr float MIN_BUST_HEIGHT = 2.65f;
constexpr float BUST_YAW = 14;
constexpr float PITCH = 4;

/// A figure that exists only while its picture is taken.
class Sitter {
public:
    explicit Sitter(std::string_view skinID)
        : _figure(Template::Get(fmt::format("Prefab/Player/Character/{}", skinID)).Instantiate()) {}
    ~Sitter() {
        // Most skins are only ever seen as an icon, and a close-up mesh weighs megabytes.
        _figure.Get<ModelRenderer>()->GetModel()->Unload();
        _figure.SetActive(false);
        _figure.Destroy();
    }

    Animator& Ani() const { return *_figure.Get<Animator>(); }
    Vec3 Head() const { return _figure.Find("Skull")->Position(); }

    /// Poses it, turned that far from facing the lens, and returns the room that it takes.
    Bounds Pose(float yaw) const {
        _figure.Rotation(Euler(0, 180 + yaw, 0));
        Ani().ApplyPose();
        return _figure.Get<ModelRenderer>()->WorldBounds().value();
    }

    Bitmap Photograph(Vec3 centre, float height) const {
        const Quat rotation = Euler(PITCH, 0, 0);
        const float distance = height / 2 / std::tan(FOV / 2 * DEG_TO_RAD);
        RenderTexture target(PIXELS, PIXELS);
        Renderer::DrawAlone(_figure, {centre - rotation * Axis::FORWARD * distance, rotation, FOV}, target);
        return target.Read();
    }

private:
    SceneObject& _figure;
};

}  // namespace

Bitmap SkinPortrait(std::string_view skinID) {
    const Sitter sitter(skinID);
    const Bounds room = sitter.Pose(BUST_YAW);
    const Vec3 head = sitter.Head();
    const float bottom = head.y - BUST_DEPTH;
    const float height = std::max(MIN_BUST_HEIGHT, room.Centre().y + room.Size().y / 2 + MARGIN - bottom);
    return sitter.Photograph(WithY(head, bottom + height / 2), height);
}

Bitmap CelebrationPicture(std::string_view name) {
    const DataNode moment = Assets::Data("Animation/Cast/celebration_pictures")[name];
    const Sitter sitter(moment["skin"].Text());
    sitter.Ani().SetFloat("CelebrationID", moment["id"].As<float>());
    sitter.Ani().Play("CelebrationBlend Tree", moment["at"].As<float>());
    const Bounds room = sitter.Pose(moment["yaw"].As<float>());
    return sitter.Photograph(room.Centre(), std::max(room.Size().x, room.Size().y) + 4 * MARGIN);
}

}  // namespace brimbo
