// The invisible points by which the match finds its way around the pitch.
#pragma once

#include "engine/scene/scene_object.h"
#include "match/match_types.h"

namespace brimbo {

/// One cell of the 9 by 5 grid that the characters line up on and the AI plans with.
class MoveRegion : public Component {
public:
    static void Describe(Schema& schema);

    REGION_WIDTH Width() const { return _width; }
    void Width(REGION_WIDTH width) { _width = width; }
    REGION_HEIGHT Height() const { return _height; }
    void Height(REGION_HEIGHT height) { _height = height; }
    Vec3 Position() const { return Object().Position(); }

private:
    REGION_WIDTH _width = REGION_WIDTH::CENTER;
    REGION_HEIGHT _height = REGION_HEIGHT::MID;
};

/// A point around which item boxes land.
class DropRegion : public Component {
public:
    /// Does nothing but on the master.
    void ItemCreate();
};

/// A point marked for spawning. It has no behaviour.
class SpawnRegion : public Component {};

}  // namespace brimbo
