/*
 * Places a model by giving its shapes one matrix for each bone, in the order of the model's own
 * list. Both drawing and measuring go through Pose, which looks the bones up on first use and
 * rebuilds the matrices on each call. The idle motion comes from the clock alone and never touches
 * the scene object.
 */
#include "engine/render/model_renderer.h"

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

// How far round something has come that makes this many turns a second, 0..1.
float Cycle(float perSecond) {
    return static_cast<float>(std::fmod(Time::Now() * perSecond, 1.0));
}

}  // namespace

void ModelRenderer::Describe(Schema& schema) {
    schema.Field("model", &ModelRenderer::_model)
        .Field("material", &ModelRenderer::_material)
        .Field("spin", &ModelRenderer::_spin)
        .Field("hover", &ModelRenderer::_hover);
}

void ModelRenderer::SetModel(Model* model) {
    _model = model;
    _bones.clear();
}

std::optional<Bounds> ModelRenderer::WorldBounds() {
    return _model ? PosedBounds(*_model, Pose()) : std::nullopt;
}

void ModelRenderer::Draw(DrawList& list) {
    if (_model) list.Add(*_model, Pose(), _material);
}

const std::vector<Mat4>& ModelRenderer::Pose() {
    if (_bones.empty()) FindBones();
    _pose.clear();
    // A missing or inactive bone still fills its place, or later indices would be off by one. The
    // zero matrix shrinks its shapes to nothing.
    for (const SceneObject* bone : _bones)
        _pose.push_back(bone && bone->ActiveInHierarchy() ? bone->WorldMatrix() : Mat4(0));
    // Multiplied from the right, so it turns and bobs in the object's own space, and only for
    // shapes on the object itself.
    _pose[0] *= IdleMotion();
    return _pose;
}

void ModelRenderer::FindBones() {
    std::vector<Ref<SceneObject>> bones;
    for (const std::string& name : _model->Bones()) {
        bones.emplace_back(name.empty() ? &Object() : Object().Find(name));
        if (!bones.back()) throw DataError(fmt::format("{}: there is no bone \"{}\"", _model->Name(), name));
    }
    // Stored only when complete: after a throw the list is still empty, and the next Pose searches
    // again.
    _bones = std::move(bones);
}

Mat4 ModelRenderer::IdleMotion() const {
    const Vec3 turns = _spin / 360.0f;
    // At 90 degrees a second Cycle gains 0.25 each second, a quarter turn.
    Mat4 motion = glm::mat4_cast(Euler(Vec3(Cycle(turns.x), Cycle(turns.y), Cycle(turns.z)) * 360.0f));
    motion[3].y = _hover.x * std::sin(2 * PI * Cycle(_hover.y));
    return motion;
}

}  // namespace brimbo
