// What boxes, items and weapons share as objects of the room, which outlive the client that made them.
#pragma once

#include "engine/scene/task.h"
#include "foundation/tables/records.h"

namespace brimbo {

class NetworkObject;

/// Throws BadMessage unless the master made the object, and during a match.
void RequireMadeByMaster(const NetworkObject& view);
/// The row that a peer named. Throws BadMessage when there is none.
const Item_Data& CheckedItem(int id);

/// Removes the object from the room after `seconds`. Every client runs this and only the owner acts, so the job is
/// done even when the owner leaves first.
Task DespawnAfter(NetworkObject* view, float seconds);

}  // namespace brimbo
