// The helpers of Util that need to know the match.
#pragma once

#include "base/math.h"
#include "engine/scene/ref.h"

namespace brimbo {

class MoveRegion;
class Player;

namespace Util {

/// Whether the lane from `origin` to `target` is free: nobody but `player` stands inside the cone of that full angle,
/// in degrees, and no farther away than the target.
bool AngleAvailable(const Player& player, Vec3 origin, Vec3 target, float angle);

/// The grid cell nearest to the point; the first of equals.
MoveRegion* GetPlayRegion(Vec3 origin);

}  // namespace Util

/// Keeps track of the cell that something moving is in, without searching the grid every frame.
struct RegionTracker {
    static constexpr float REGION_TIME = 0.1f;

    void Locate(Vec3 position);
    /// Call it every frame.
    void Follow(Vec3 position);

    Ref<MoveRegion> _playRegion;
    float _regionTimer = 0;
};

}  // namespace brimbo
