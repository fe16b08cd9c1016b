// The rules of particles. A particle is only what it was born with: where it is and how it looks follow from its age,
// so nothing has to be stepped in frames that are not drawn.
#pragma once

#include "base/random.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace brimbo {

class Model;

enum class Facing {
    CAMERA,  // the model's +z looks at the viewer
    MOTION,  // the same, with its +y along the way it flies
    OBJECT,  // turned like the emitter's object, and spinning about y
    TUMBLE,  // spinning about an axis of its own
};

/// One stream of like particles. A Vec2 is a range that each particle draws from; docs/drawing.md lists the fields.
struct Emitter {
    Model* model = nullptr;
    Blend blend = Blend::SOLID;
    Facing facing = Facing::CAMERA;

    /// Seconds from Play. A burst comes at the delay; a rate runs from then on, for ever if the duration is 0.
    float delay = 0;
    float duration = 0;
    int burst = 0;
    float rate = 0;
    Vec2 life{1};

    /// In the object's space. Particles that follow stay in it; the others are left behind in the world.
    bool follow = false;
    Vec3 at;
    Vec3 area;
    Vec3 direction{0, 1, 0};
    Vec2 spread;
    bool even = false;
    Vec2 radius;
    Vec2 speed;
    float drag = 0;
    float gravity = 0;
    float orbit = 0;

    Vec2 size{1};
    Vec3 stretch{1};
    /// Units towards the viewer, so that a flash shows in front of the figure it belongs to.
    float nearer = 0;
    Vec2 angle;
    Vec2 spin;
    std::vector<Color> colors{Color{}};
    /// Factors at even steps over a particle's life.
    std::vector<float> grow{1};
    std::vector<float> fade{1};
};

void Read(DataNode node, Emitter& emitter);

/// Where an emitter's object stands.
struct Frame {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

struct Particle {
    const Emitter* emitter;
    double birth;
    float life;
    Frame frame;
    Vec3 start;
    Vec3 velocity;
    Vec3 axis;
    float size;
    float angle;
    float spin;
    Color color;

    /// `serial` counts the emitter's particles, and spaces an even burst.
    static Particle Born(const Emitter& emitter, int serial, double time, const Frame& frame, RandomStream& random);

    Vec3 PositionAt(float age) const;
    Mat4 PlaceAt(float age, const View& view) const;
    Color ColorAt(float age) const;
};

}  // namespace brimbo
