// The space inside the walls: the field, and the two goals' nets behind it. Prefab/Match/Pitch builds it.
#pragma once

#include <optional>

#include "base/math.h"

namespace brimbo::Pitch {

inline const Vec3 CENTRE{0, 0, 0};
inline constexpr float HALF_LENGTH = 30;
inline constexpr float HALF_WIDTH = 17;
inline constexpr float GOAL_HALF_WIDTH = 4.5f;
inline constexpr float GOAL_HEIGHT = 4.5f;
inline constexpr float GOAL_DEPTH = 3.5f;

/// The place nearest to `position` where something that reaches `radius` sideways and `height` upwards from there is
/// clear of the walls. Writing a position bypasses collision, so whatever is placed or shoved goes through this.
Vec3 Confine(Vec3 position, float radius, float height);

/// Where the way from `origin` along `way` first meets a wall, a post or a keeper.
std::optional<Vec3> FindBarrier(Vec3 origin, Vec3 way);

}  // namespace brimbo::Pitch
