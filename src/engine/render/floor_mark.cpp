/*
 * Lays flat models on the ground under their objects, in the floor queue of the draw list. Both
 * kinds of mark draw through Lay, which takes the heading and the place from the object but
 * replaces its height. A blob shadow also sets its size and alpha from that height at each draw.
 */
#include "engine/render/floor_mark.h"

#include "engine/render/draw_list.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

// Clear of whatever is painted on the ground.
constexpr float FLOOR_HEIGHT = 0.03f;
// The floor queue sorts by height, so this small lift also decides which mark covers which. Order
// 3 lies at 0.03 + 0.006 = 0.036.
constexpr float LIFT_PER_ORDER = 0.002f;

constexpr const char* SHADOW_MODEL = "Model/Prop/floor#shadow";
// A shadow never vanishes within the walls: it is how a player judges a high ball.
constexpr float FAINTEST_AT_HEIGHT = 12;
constexpr float FAINTEST_SCALE = 0.6f;
constexpr float FAINTEST_ALPHA = 0.65f;
constexpr float GONE_AT_HEIGHT = 40;

}  // namespace

void FloorMark::Describe(Schema& schema) {
    ModelRenderer::Describe(schema);
    schema.Field("order", &FloorMark::_order);
}

FloorMark::FloorMark() {
    Look().shader = Shader::UNLIT;
    Look().blend = Blend::ALPHA;
}

void FloorMark::Draw(DrawList& list) {
    Lay(list, 1, static_cast<float>(_order) * LIFT_PER_ORDER);
}

void FloorMark::Lay(DrawList& list, float scale, float lift) {
    if (!GetModel()) return;
    // Only the object's x scale counts, and it sizes the mark equally in every direction.
    Mat4 place = glm::mat3_cast(LookRotation(Flat(Object().Forward()))) * (scale * Object().Scale().x);
    place[3] = Vec4(WithY(Object().Position(), FLOOR_HEIGHT + lift), 1);
    list.Add(*GetModel(), {&place, 1}, Look(), DrawQueue::FLOOR);
}

void BlobShadow::Describe(Schema& schema) {
    schema.Field("radius", &BlobShadow::_radius);
}

void BlobShadow::Draw(DrawList& list) {
    const float height = Object().Position().y;
    if (height > GONE_AT_HEIGHT) return;
    if (!GetModel()) SetModel(Model::Find(SHADOW_MODEL));
    // At height 6, halfway to the faintest, alpha is 0.825 and the size is 0.8 of the radius.
    Look().color.a = Lerp(1, FAINTEST_ALPHA, height / FAINTEST_AT_HEIGHT);
    // With no lift, a shadow lies beneath marks of order 1 and up.
    Lay(list, _radius * Lerp(1, FAINTEST_SCALE, height / FAINTEST_AT_HEIGHT), 0);
}

}  // namespace brimbo
