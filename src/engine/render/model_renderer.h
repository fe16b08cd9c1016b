#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/model/mesh.h"
#include "engine/render/renderable.h"

namespace brimbo {

class Model;

/// Shows a model at its object, in one draw call. Shapes on a bone follow the descendant of that name, and are hidden
/// while it is inactive.
class ModelRenderer : public Renderable {
public:
    static void Describe(Schema& schema);

    /// Null shows nothing.
    void SetModel(Model* model);
    Model* GetModel() const { return _model; }
    /// This renderer's own material.
    Material& Look() { return _material; }
    /// The box round it as it stands now, in the world.
    std::optional<Bounds> WorldBounds();

    void Draw(DrawList& list) override;

private:
    const std::vector<Mat4>& Pose();
    void FindBones();
    Mat4 IdleMotion() const;

    Model* _model = nullptr;
    Material _material;
    /// Motion that is only seen: degrees a second about each axis, and (height, bobs a second).
    Vec3 _spin;
    Vec2 _hover;
    std::vector<Ref<SceneObject>> _bones;
    std::vector<Mat4> _pose;
};

}  // namespace brimbo
