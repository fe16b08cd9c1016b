#include "engine/physics/detail/dynamics.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brimbo {
namespace {

/// Bullet would set aside megabytes for thousands of contacts. Beyond this many it uses the heap.
constexpr int POOLED_CONTACTS = 64;
constexpr int SOLVER_ITERATIONS = 6;
/// Units a second below which a bounce dies out.
constexpr btScalar REST_SPEED = 1.5;
/// A body is swept once a step carries it farther than this share of its inner radius.
constexpr btScalar SWEEP_THRESHOLD = 0.5;
/// The swept sphere is a little smaller than the body, so that rolling does not count as hitting the ground.
constexpr btScalar SWEEP_RADIUS = 0.9;

/// To a body, a character is a pillar that goes this far into the ground. A capsule would press a ball that it stands
/// over down into the ground, and through it; a pillar can only push it aside.
constexpr btScalar PILLAR_DEPTH = 4;

Proxy& ProxyOf(const void* collisionObject) {
    return *static_cast<Proxy*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

/// Bullet's damping is the share of speed lost in a second.
btScalar Damping(float drag) {
    return 1 - std::exp(-drag);
}

btScalar InnerRadius(const btConvexShape& shape) {
    const btVector3 reach = Volume{&shape}.Bounds().max;
    return reach[reach.minAxis()];
}

Vec3 VelocityOf(const Proxy& solid) {
    return solid.FreeBody() ? solid.FreeBody()->Velocity() : Vec3();
}

const btManifoldPoint* HardestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* hardest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getAppliedImpulse() > (hardest ? hardest->getAppliedImpulse() : 0)) hardest = &point;
    }
    return hardest;
}

Collision CollisionAt(const btManifoldPoint& point, const Proxy& a, const Proxy& b) {
    const Vec3 outOfB = FromBullet(point.m_normalWorldOnB);
    const float speed = std::max(Dot(VelocityOf(b) - VelocityOf(a), outOfB), 0.0f);
    return {{a, b}, FromBullet(point.getPositionWorldOnB()), a.Serial() < b.Serial() ? outOfB : -outOfB, speed};
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Proxy& first = ProxyOf(a->m_clientObject);
        const Proxy& second = ProxyOf(b->m_clientObject);
        return (first.FreeBody() || second.FreeBody()) && first.Meets(second);
    }
};

struct WorldParts {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
        info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace

class Dynamics::Simulation final : private WorldParts, public btDiscreteDynamicsWorld {
public:
    Simulation() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        getPairCache()->setOverlapFilterCallback(&filter);
        setForceUpdateAllAabbs(false);
        getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
        getSolverInfo().m_restitutionVelocityThreshold = REST_SPEED;
        // Getting out of an overlap never adds speed, however shallow it is.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

private:
    // These would brake a fast ball just short of the wall and so rob it of its bounce. Without them the sweep stops
    // it at the wall with its speed intact, and it bounces in the next step.
    void createPredictiveContacts(btScalar) override {}
};

/// A solid as Bullet sees it: dynamic while its body is free, and static otherwise.
class Dynamics::Twin {
public:
    Twin(Simulation& simulation, Proxy& solid) : _simulation(simulation), _solid(solid) {}
    ~Twin() { Leave(); }

    const Proxy& Solid() const { return _solid; }

    void CopyIn() {
        _solid.Follow();
        if (_source != _solid.BulletShape() || _free != _solid.FreeBody()) Join();
        if (const btTransform pose = Pose(); !(_body->getWorldTransform() == pose)) {
            _body->setCenterOfMassTransform(pose);
            if (!_free) _simulation.updateSingleAabb(_body.get());
        }
        if (_free) CopyMotionIn();
    }

    void CopyOut() {
        if (!_free) return;
        _solid.CarryObjectTo(_body->getWorldTransform());
        _free->_motion = {FromBullet(_body->getLinearVelocity()), LimitedSpin()};
    }

private:
    void Leave() {
        if (_body) _simulation.removeRigidBody(_body.get());
    }

    btTransform Pose() const {
        btTransform pose = _solid.Placed().pose;
        if (_shape != _source) pose.getOrigin() -= btVector3(0, PILLAR_DEPTH / 2, 0);
        return pose;
    }

    std::shared_ptr<btConvexShape> Shape() const {
        const auto* capsule = dynamic_cast<const btCapsuleShape*>(_source.get());
        if (!capsule || !_solid.IsCharacter() || _free) return _source;
        return std::make_shared<btCapsuleShape>(capsule->getRadius(), 2 * capsule->getHalfHeight() + PILLAR_DEPTH);
    }

    void Join() {
        Leave();
        _source = _solid.BulletShape();
        _free = _solid.FreeBody();
        _shape = Shape();
        _body = std::make_unique<btRigidBody>(Construction());
        _body->setUserPointer(&_solid);
        if (_free) SetUpFlight();
        _simulation.addRigidBody(_body.get());
    }

    btRigidBody::btRigidBodyConstructionInfo Construction() const {
        btRigidBody::btRigidBodyConstructionInfo info(_free ? _free->_mass : 0, nullptr, _shape.get());
        if (_free) _shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_startWorldTransform = Pose();
        info.m_restitution = _solid.Source().Bounce();
        info.m_friction = _solid.Source().Friction();
        return info;
    }

    void SetUpFlight() {
        _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(ToBullet(Physics::GRAVITY * _free->_gravityScale));
        _body->setDamping(Damping(_free->_drag), Damping(_free->_angularDrag));
        _body->setActivationState(DISABLE_DEACTIVATION);
        _body->setCcdMotionThreshold(InnerRadius(*_shape) * SWEEP_THRESHOLD);
        _body->setCcdSweptSphereRadius(InnerRadius(*_shape) * SWEEP_RADIUS);
    }

    void CopyMotionIn() {
        _body->setLinearVelocity(ToBullet(_free->_motion.velocity));
        _body->setAngularVelocity(ToBullet(_free->_motion.angularVelocity));
        _body->applyTorqueImpulse(ToBullet(_free->_motion.pendingAngularImpulse));
        _body->setAngularVelocity(ToBullet(LimitedSpin()));
    }

    Vec3 LimitedSpin() const {
        return ClampLength(FromBullet(_body->getAngularVelocity()), _free->_maxAngularVelocity);
    }

    Simulation& _simulation;
    Proxy& _solid;
    RigidBody* _free = nullptr;
    std::shared_ptr<btConvexShape> _source;  ///< The proxy's.
    std::shared_ptr<btConvexShape> _shape;   ///< Bullet's.
    std::unique_ptr<btRigidBody> _body;
};

Dynamics::Dynamics() : _simulation(std::make_unique<Simulation>()) {}
Dynamics::~Dynamics() = default;

void Dynamics::Add(Proxy& solid) {
    _twins.push_back(std::make_unique<Twin>(*_simulation, solid));
}

void Dynamics::Remove(const Proxy& solid) {
    std::erase_if(_twins, [&](const auto& twin) { return &twin->Solid() == &solid; });
}

const std::vector<Collision>& Dynamics::Step(float seconds) {
    _collisions.clear();
    if (std::ranges::none_of(_twins, [](const auto& twin) { return twin->Solid().FreeBody() != nullptr; }))
        return _collisions;

    for (const auto& twin : _twins) twin->CopyIn();
    _simulation->stepSimulation(seconds, 0);
    // Before the components take their new velocities: a collision's speed is the one from before the bounce.
    CollectCollisions();
    for (const auto& twin : _twins) twin->CopyOut();
    return _collisions;
}

void Dynamics::CollectCollisions() {
    btDispatcher& dispatcher = *_simulation->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (const btManifoldPoint* point = HardestPoint(manifold)) {
            _collisions.push_back(CollisionAt(*point, ProxyOf(manifold.getBody0()), ProxyOf(manifold.getBody1())));
        }
    }
    std::ranges::sort(_collisions, {}, &Collision::pair);
}

}  // namespace brimbo
