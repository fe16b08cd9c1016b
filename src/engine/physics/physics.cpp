/*
 * Answers raycasts and drives the simulation, both through the current Space and both doing
 * nothing while there is none. A ray is a sphere of radius zero swept through the solids, so it
 * shares the sweep code that characters and triggers use.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/space.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace brimbo {
namespace {

// Holds the Space for the whole loop. Each solid on a wanted layer catches up with its object
// before its bounds are read, as it may have moved since the last step.
template <class Visit>
void ForEachSolidNear(const Aabb& bounds, LayerMask layers, Visit&& visit) {
    const std::shared_ptr<Space> space = Space::Current();
    if (!space) return;
    for (Proxy* solid : space->Solids()) {
        if (!layers.Has(solid->Object().GetLayer())) continue;
        solid->Follow();
        if (solid->Bounds().Overlaps(bounds)) visit(*solid);
    }
}

void StepSpace() {
    if (const std::shared_ptr<Space> space = Space::Current()) space->Step(Time::Delta());
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       const SceneObject* skip) {
    const btSphereShape point(0);
    const Volume tip = Volume{&point}.Moved(ToBullet(origin));
    const btVector3 ray = ToBullet(Normalized(direction) * length);

    std::optional<RayHit> nearest;
    ForEachSolidNear(tip.Bounds().Swept(ray), layers, [&](const Proxy& solid) {
        if (skip && solid.Object().IsWithin(*skip)) return;
        const std::optional<SweepHit> hit = Sweep(tip, ray, solid.Placed(), 0);
        // Drops a solid that the ray starts inside, but keeps one whose surface it starts on,
        // where the distance is 0.
        if (!hit || (hit->fraction == 0 && hit->gap.distance < 0)) return;
        const auto distance = static_cast<float>(hit->fraction * length);
        // On a tie the solid found first stays, which is the older one.
        if (nearest && nearest->distance <= distance) return;
        nearest = {&solid.Source(), FromBullet(hit->gap.point), FromBullet(hit->gap.normal), distance};
    });
    return nearest;
}

void InstallPhysics() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<CharacterController>("CharacterController");
    RegisterComponent<RigidBody>("RigidBody");
    World::On(Phase::PHYSICS).ConnectForever(StepSpace);
}

}  // namespace brimbo
