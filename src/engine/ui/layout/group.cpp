/*
 * Multiplies opacity into a placement and switches clipping on, never off, so nested groups
 * combine.
 */
#include "engine/ui/layout/group.h"

#include "engine/scene/schema.h"

namespace brimbo {

void Group::Describe(Schema& schema) {
    schema.Field("alpha", &Group::_alpha).Field("clip", &Group::_clips);
}

void Group::Adjust(Placement& placement) const {
    placement.alpha *= Clamp01(_alpha);
    placement.clipsChildren |= _clips;
}

}  // namespace brimbo
