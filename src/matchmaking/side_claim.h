#pragma once

namespace brimbo {

/// Takes the home side of the room just joined, or the away side when that is gone. Two players never race for one:
/// a room stays closed until its maker has claimed.
void ClaimSide();

/// In a room that has all its players.
bool IsRoomFull();

}  // namespace brimbo
