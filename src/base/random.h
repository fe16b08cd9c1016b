#pragma once

#include <cstdint>

namespace brimbo {

/// A small generator that gives the same numbers for the same seed on every machine. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Includes both ends, which may be reversed.
    float Range(float min, float max);
    /// 0..1
    float Value();

private:
    uint64_t _state;
};

/// The game's generator, for the main thread. Whatever is only seen or heard uses a RandomStream of its own,
/// so that a seed plays the same match with and without drawing.
namespace Random {
void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
}  // namespace Random

}  // namespace brimbo
