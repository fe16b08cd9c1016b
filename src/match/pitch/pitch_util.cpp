/*
 * Answers two questions about places on the pitch: whether a lane is free of other characters, and
 * which grid cell is nearest. RegionTracker keeps the second answer for a while, since finding it
 * means going through all the cells.
 */
#include "match/pitch/pitch_util.h"

#include <algorithm>
#include <limits>

#include "engine/scene/time.h"
#include "match/flow/object_manager.h"
#include "match/pitch/cone.h"
#include "match/pitch/markers.h"
#include "match/player/player.h"

namespace brimbo {

bool Util::AngleAvailable(const Player& player, Vec3 origin, Vec3 target, float angle) {
    const Cone lane(origin, target, angle);
    return std::ranges::none_of(ObjectManager::GetPlayerList(), [&](const Player* other) {
        // The list may hold null entries.
        return other && other != &player && lane.Contains(other->Position());
    });
}

MoveRegion* Util::GetPlayRegion(Vec3 origin) {
    MoveRegion* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (MoveRegion* region : ObjectManager::GetMoveRegions()) {
        const float distance = SquaredLength(region->Position() - origin);
        if (distance >= least) continue;
        nearest = region;
        least = distance;
    }
    // Null if there are no cells.
    return nearest;
}

void RegionTracker::Locate(Vec3 position) {
    _playRegion = Util::GetPlayRegion(position);
    _regionTimer = 0;
}

void RegionTracker::Follow(Vec3 position) {
    _regionTimer += Time::Delta();
    // At 0.03 seconds a frame, the fourth frame reaches 0.12 and searches again.
    if (_regionTimer > REGION_TIME) Locate(position);
}

}  // namespace brimbo
