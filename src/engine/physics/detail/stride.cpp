#include "engine/physics/detail/stride.h"

#include "engine/physics/detail/space.h"

namespace brimbo {
namespace {

/// The gap that a character keeps to everything, so that it can glide along without touching.
constexpr btScalar SKIN = 0.02;
/// The least upward part of a normal that a character can stand on: a slope of 45 degrees.
constexpr btScalar WALKABLE = 0.7;
/// Overlapping characters part by at most this much in a move, which looks like a nudge rather than a jump.
constexpr btScalar MAX_NUDGE = 0.1;
constexpr btScalar NEGLIGIBLE = 1e-4;

/// What is left of `motion` once the solid has turned it aside.
btVector3 Deflect(btVector3 motion, btVector3 normal, const Proxy& solid) {
    const bool foothold = normal.y() >= WALKABLE && !solid.IsCharacter() && !solid.Source().Body();
    if (foothold && motion.y() < 0) motion.setY(0);
    // Walking into something round goes round it, not over or under it.
    if (!foothold && motion.y() == 0) normal = btVector3(normal.x(), 0, normal.z()).safeNormalize();
    return motion - normal * std::min(motion.dot(normal), btScalar(0));
}

}  // namespace

Stride::Stride(Proxy& character, Vec3 displacement) : _character(character) {
    for (Proxy* solid : character.Home().Solids()) solid->Follow();
    Slide(WayOutOfOverlaps());
    _landed = false;
    _bumpCount = 0;
    Slide(ToBullet(displacement));
}

// Free bodies are left out: the simulation moves those out of the character instead.
btVector3 Stride::WayOutOfOverlaps() const {
    btVector3 wayOut(0, 0, 0);
    for (const Proxy* solid : _character.Home().Solids()) {
        if (!solid->Bounds().Overlaps(_character.Bounds()) || !solid->Meets(_character) || solid->FreeBody()) continue;
        const Gap gap = Measure(_character.Placed().Moved(wayOut), solid->Placed());
        if (gap.distance > -NEGLIGIBLE) continue;
        const btScalar depth = SKIN - gap.distance;
        wayOut += gap.normal * (solid->IsCharacter() ? std::min(depth, MAX_NUDGE) : depth);
    }
    return wayOut;
}

void Stride::Slide(btVector3 motion) {
    const btVector3 wanted = motion;
    while (_bumpCount < MAX_BUMPS && motion.dot(wanted) > NEGLIGIBLE * NEGLIGIBLE) {
        const std::optional<Block> block = FirstBlock(motion);
        _offset += motion * (block ? block->hit.fraction : 1);
        if (!block) return;

        const btVector3& normal = block->hit.gap.normal;
        _bumps[_bumpCount++] = {&block->solid->Source(), FromBullet(normal)};
        _landed = _landed || (normal.y() >= WALKABLE && motion.y() < 0);
        motion = Deflect(motion * (1 - block->hit.fraction), normal, *block->solid);
    }
}

std::optional<Stride::Block> Stride::FirstBlock(const btVector3& motion) const {
    const Volume character = _character.Placed().Moved(_offset);
    // By half the skin only, so that the ground is not looked at during a level move.
    const Aabb reach = _character.Bounds().Moved(_offset).Swept(motion).Grown(SKIN / 2);

    std::optional<Block> first;
    for (const Proxy* solid : _character.Home().Solids()) {
        if (!solid->Bounds().Overlaps(reach) || !solid->Meets(_character)) continue;
        const std::optional<SweepHit> hit = Sweep(character, motion, solid->Placed(), SKIN);
        if (hit && (!first || hit->fraction < first->hit.fraction)) first = {solid, *hit};
    }
    return first;
}

}  // namespace brimbo
