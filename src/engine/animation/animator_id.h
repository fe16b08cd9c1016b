#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brimbo {

/// The name of a parameter or state, as a hash. A literal is hashed by the compiler, so `SetBool("Jump", true)`
/// compares no strings.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    template <size_t SIZE>
    consteval AnimatorId(const char (&name)[SIZE]) : AnimatorId(std::string_view(name, SIZE - 1)) {}
    constexpr explicit AnimatorId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * FNV_PRIME;
    }

    constexpr bool operator==(const AnimatorId&) const = default;

private:
    static constexpr uint64_t FNV_OFFSET = 14695981039346656037ULL;
    static constexpr uint64_t FNV_PRIME = 1099511628211ULL;

    uint64_t _hash = FNV_OFFSET;
};

}  // namespace brimbo
