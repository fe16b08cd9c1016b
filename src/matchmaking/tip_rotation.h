#pragma once

#include <string>

namespace brimbo {

/// What to read while waiting for a match: hints, and at every third change a word on what else the game has.
class TipRotation {
public:
    static constexpr int TIP_COUNT = 15;
    static constexpr int MARKETING_COUNT = 6;
    static constexpr float TIP_SECONDS = 5;

    /// Begins afresh with any hint.
    void Start();
    /// True when the line has changed.
    bool Advance(float seconds);
    /// The line's key in the string table.
    const std::string& Key() const { return _key; }

private:
    bool PickNext();

    std::string _key;
    int _tipIndex = 0;
    float _tipTimer = 0;
    int _tipCount = 0;
};

}  // namespace brimbo
