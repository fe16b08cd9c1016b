/*
 * Composes a movement about the box's middle into a placement's transform; a movement that changes
 * nothing leaves `still` alone.
 */
#include "engine/ui/widget.h"

namespace brimbo {

void Placement::Move(Vec2 offset, float degrees, Vec2 scale) {
    if (offset == Vec2(0) && degrees == 0 && scale == Vec2(1)) return;
    const Vec2 centre = box.Centre();
    toScreen = toScreen * Affine::From(centre + offset, degrees, scale) * Affine{.origin = -centre};
    still = false;
}

}  // namespace brimbo
