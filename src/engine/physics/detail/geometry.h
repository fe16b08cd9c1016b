// Distances and sweeps between convex shapes. Bullet runs in double precision, so that a character's gap to a
// box the size of a pitch comes out the same in every frame and it stands perfectly still.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

#include "base/math.h"

namespace brimbo {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// An axis-aligned box in the world.
struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    bool Overlaps(const Aabb& other) const {
        return min.x() <= other.max.x() && max.x() >= other.min.x() && min.z() <= other.max.z() &&
               max.z() >= other.min.z() && min.y() <= other.max.y() && max.y() >= other.min.y();
    }
    Aabb Moved(const btVector3& offset) const { return {min + offset, max + offset}; }
    Aabb Grown(btScalar margin) const;
    /// All that this box passes through on its way along `motion`.
    Aabb Swept(const btVector3& motion) const;
};

/// A convex shape somewhere in the world. The shape is borrowed.
struct Volume {
    const btConvexShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    Aabb Bounds() const;
    Volume Moved(const btVector3& offset) const {
        return {shape, btTransform(pose.getBasis(), pose.getOrigin() + offset)};
    }
};

/// What lies between a volume and an obstacle.
struct Gap {
    btScalar distance = 0;      ///< Negative by the depth when they overlap.
    btVector3 normal{0, 1, 0};  ///< Unit length, out of the obstacle.
    btVector3 point{0, 0, 0};   ///< On the obstacle's surface.
};

struct SweepHit {
    btScalar fraction = 0;  ///< The share of the motion that is free.
    Gap gap;                ///< As it is at the end of that share.
};

bool Overlap(const Volume& a, const Volume& b);
Gap Measure(const Volume& volume, const Volume& obstacle);

/// Where `mover`, going along `motion`, first comes within `clearance` of the obstacle. A mover that starts
/// closer than that is stopped at once if it heads inwards, and is free to glide along or to leave.
std::optional<SweepHit> Sweep(const Volume& mover, const btVector3& motion, const Volume& obstacle, btScalar clearance);

}  // namespace brimbo
