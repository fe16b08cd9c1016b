#include "engine/ui/layout/group.h"

#include "engine/scene/schema.h"

namespace brimbo {

void Group::Describe(Schema& schema) {
    schema.Field("alpha", &Group::_alpha).Field("solid", &Group::_solid).Field("clip", &Group::_clips);
}

void Group::Adjust(Placement& placement) const {
    placement.alpha *= Clamp01(_alpha);
    placement.solid &= _solid;
    placement.clipsChildren |= _clips;
}

}  // namespace brimbo
