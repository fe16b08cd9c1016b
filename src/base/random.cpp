/*
 * Generates repeatable pseudo-random numbers from a 64-bit state that advances on each draw. The
 * ranges and fractions are all derived from Next, one draw each, and the Random functions share a
 * single stream. That stream starts from the system's random device until Seed replaces it.
 */
#include "base/random.h"

#include <random>

namespace brimbo {
namespace {

RandomStream& GameStream() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

}  // namespace

uint64_t RandomStream::Next() {
    // SplitMix64.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomStream::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest makes 1 itself reachable.
    constexpr uint64_t MANTISSA = (1 << 24) - 1;
    return static_cast<float>(Next() & MANTISSA) / MANTISSA;
}

void Random::Seed(uint64_t seed) {
    GameStream() = RandomStream(seed);
}
int Random::Range(int min, int max) {
    return GameStream().Range(min, max);
}
float Random::Range(float min, float max) {
    return GameStream().Range(min, max);
}
float Random::Value() {
    return GameStream().Value();
}

}  // namespace brimbo
