/*
 * Queues the sky model around the viewer on each draw, turned by `_rotation`, or nothing without a
 * model.
 */
#include "engine/render/sky.h"

#include "engine/render/draw_list.h"

namespace brimbo {

void Sky::Draw(DrawList& list) {
    if (!GetModel()) return;
    Mat4 place = glm::mat4_cast(Euler(0, _rotation, 0));
    place[3] = Vec4(Flat(list.GetView().Position()), 1);
    list.Add(*GetModel(), {&place, 1}, Look(), DrawQueue::SKY);
}

}  // namespace brimbo
