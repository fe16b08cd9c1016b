#pragma once

#include <initializer_list>
#include <vector>

#include "engine/input/input.h"

namespace brimbo {

/// Two hands on a gamepad: one keeps the stick where it is told, the other plays out a sequence of presses.
class PadHands {
public:
    /// A button, down between these two times, in seconds from the start of its sequence.
    struct Press {
        PadButton button;
        float from = 0;
        float until = 0.05f;
    };

    PadHands() = default;
    PadHands(const PadHands&) = delete;
    ~PadHands() { LetGo(); }

    /// Towards that direction on the pitch, at full tilt; zero centres it.
    void Steer(Vec3 direction);
    /// Replaces any running sequence.
    void Play(std::initializer_list<Press> presses);
    bool IsBusy() const { return !_presses.empty(); }
    void LetGo();

    /// Call before each frame.
    void Advance();

private:
    std::vector<Press> _presses;
    float _elapsed = 0;
};

}  // namespace brimbo
