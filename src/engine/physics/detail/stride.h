#pragma once

#include <array>
#include <span>

#include "engine/physics/detail/proxy.h"

namespace brimbo {

/// One move of a character among the solids, worked out but not yet applied.
class Stride {
public:
    struct Bump {
        Collider* collider = nullptr;
        Vec3 normal;
    };

    Stride(Proxy& character, Vec3 displacement);

    /// How far the character really gets.
    Vec3 Offset() const { return FromBullet(_offset); }
    /// Whether it came down on something level enough to stand on.
    bool Landed() const { return _landed; }
    std::span<const Bump> Bumps() const { return {_bumps.data(), _bumpCount}; }

private:
    /// Enough for the floor and both walls of a corner.
    static constexpr size_t MAX_BUMPS = 4;

    struct Block {
        const Proxy* solid;
        SweepHit hit;
    };

    btVector3 WayOutOfOverlaps() const;
    void Slide(btVector3 motion);
    std::optional<Block> FirstBlock(const btVector3& motion) const;

    const Proxy& _character;
    btVector3 _offset{0, 0, 0};
    bool _landed = false;
    std::array<Bump, MAX_BUMPS> _bumps;
    size_t _bumpCount = 0;
};

}  // namespace brimbo
