#include "match/pitch/pitch.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "match/layers.h"

namespace brimbo::Pitch {
namespace {

float Within(float reach, float value) {
    return std::clamp(value, -reach, reach);
}

}  // namespace

Vec3 Confine(Vec3 position, float radius, float height) {
    // The pitch is two overlapping boxes: the field, and the low corridor that runs from one net to the other.
    const Vec3 inField{Within(HALF_LENGTH - radius, position.x), position.y, Within(HALF_WIDTH - radius, position.z)};
    const Vec3 inCorridor{Within(HALF_LENGTH + GOAL_DEPTH - radius, position.x),
                          std::min(position.y, GOAL_HEIGHT - height), Within(GOAL_HALF_WIDTH - radius, position.z)};
    return SquaredLength(inField - position) <= SquaredLength(inCorridor - position) ? inField : inCorridor;
}

std::optional<Vec3> FindBarrier(Vec3 origin, Vec3 way) {
    const auto hit = Physics::Raycast(origin, way, Length(way), MatchLayers::Get().barriers);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace brimbo::Pitch
