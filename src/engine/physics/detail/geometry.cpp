#include "engine/physics/detail/geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace brimbo {
namespace {

constexpr btScalar TOUCH_TOLERANCE = 1e-4;
constexpr btScalar GLIDE_TOLERANCE = 1e-6;
constexpr int MAX_ADVANCES = 16;

btVector3 SearchDirection(const Volume& a, const Volume& b) {
    return (a.pose.getOrigin() - b.pose.getOrigin()) * a.pose.getBasis();
}

// Bullet's shapes are a core wrapped in a margin: a sphere is a point, a capsule a segment. Measuring between
// the cores is quick and exact, and fails only when the cores themselves overlap.
std::optional<Gap> MeasureFromCores(const Volume& volume, const Volume& obstacle) {
    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(volume.shape, volume.pose, obstacle.shape, obstacle.pose,
                                                 SearchDirection(volume, obstacle), cores);
    if (!apart || cores.distance < GLIDE_TOLERANCE) return std::nullopt;

    const btVector3 normal = (cores.witnesses[0] - cores.witnesses[1]) / cores.distance;
    const btScalar obstacleMargin = obstacle.shape->getMargin();
    return Gap{cores.distance - volume.shape->getMargin() - obstacleMargin, normal,
               cores.witnesses[1] + normal * obstacleMargin};
}

Gap MeasureDeepOverlap(const Volume& volume, const Volume& obstacle) {
    btGjkEpaSolver2::sResults overlap;
    if (!btGjkEpaSolver2::Penetration(volume.shape, volume.pose, obstacle.shape, obstacle.pose,
                                      SearchDirection(volume, obstacle), overlap))
        return {.point = volume.pose.getOrigin()};

    btVector3 wayOut = overlap.witnesses[1] - overlap.witnesses[0];
    return {overlap.distance, wayOut.safeNormalize(), overlap.witnesses[1]};
}

}  // namespace

Aabb Aabb::Grown(btScalar margin) const {
    const btVector3 rim(margin, margin, margin);
    return {min - rim, max + rim};
}

Aabb Aabb::Swept(const btVector3& motion) const {
    Aabb swept = *this;
    swept.min.setMin(min + motion);
    swept.max.setMax(max + motion);
    return swept;
}

Aabb Volume::Bounds() const {
    Aabb bounds;
    shape->getAabb(pose, bounds.min, bounds.max);
    return bounds;
}

bool Overlap(const Volume& a, const Volume& b) {
    const std::optional<Gap> gap = MeasureFromCores(a, b);
    return !gap || gap->distance <= 0;
}

Gap Measure(const Volume& volume, const Volume& obstacle) {
    const std::optional<Gap> gap = MeasureFromCores(volume, obstacle);
    return gap ? *gap : MeasureDeepOverlap(volume, obstacle);
}

// The plane across the gap separates two convex shapes, so the mover can safely go as far as that plane.
// Against a flat face one advance is exact; a round one takes a few.
std::optional<SweepHit> Sweep(const Volume& mover, const btVector3& motion, const Volume& obstacle,
                              btScalar clearance) {
    SweepHit hit;
    for (int advance = 0; advance < MAX_ADVANCES; ++advance) {
        hit.gap = Measure(mover.Moved(motion * hit.fraction), obstacle);
        const btScalar approach = -motion.dot(hit.gap.normal);
        if (approach <= GLIDE_TOLERANCE) return std::nullopt;

        const btScalar room = hit.gap.distance - clearance;
        if (room <= TOUCH_TOLERANCE) break;
        hit.fraction += room / approach;
        if (hit.fraction > 1) return std::nullopt;
    }
    return hit;
}

}  // namespace brimbo
