#pragma once

#include <string>

namespace brimbo {

/// A skin that the player owns.
struct UserSkinData {
    std::string _id;
    int _level = 1;
    int _count = 0;  ///< Cards held towards the next level.

    /// The cards that the next level needs; -1 at the top level.
    int GetNextCount() const;
    /// Progress towards the next level, 0 to 1; 1 at the top level.
    float GetLevelRate() const;
    /// Whether there is a next level and the cards for it.
    bool HasCardsForUpgrade() const;
    void AddCount(int count) { _count += count; }
};

}  // namespace brimbo
