/*
 * Reads the rules of an emitter from data, draws a particle's lasting traits at random when it is
 * born, and computes its place and colour from its age. Born settles everything random, so
 * PositionAt, PlaceAt and ColorAt give the same answer for the same age and view, and may be asked
 * in any order. A particle points at its emitter, which must outlive it.
 */
#include "engine/render/emitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/model.h"
#include "engine/scene/palette.h"

namespace brimbo {
namespace {

// The step in age over which Turn measures which way a particle is flying.
constexpr float HEADING_SECONDS = 0.01f;

// Reads a curve of evenly spaced values, blending between neighbours. For {0, 1, 0} at progress
// 0.75 the position is 1.5, halfway from 1 to 0, which gives 0.5. At the very end both neighbours
// are the last value. The curve must not be empty.
float Sample(const std::vector<float>& curve, float progress) {
    const float at = Clamp01(progress) * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<size_t>(at);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], at - static_cast<float>(before));
}

float Draw(Vec2 range, RandomStream& random) {
    return random.Range(range.x, range.y);
}

Vec3 InCube(RandomStream& random) {
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// Evenly over the band of the sphere that lies between the two spread angles from the emitter's direction.
Vec3 Heading(const Emitter& emitter, int serial, RandomStream& random) {
    // An even burst shares out the circle by serial: number 2 of 8 starts a quarter of the way
    // round, and number 8 is back at the start. The lower limit of 1 avoids dividing by zero when
    // there is no burst.
    const float share =
        emitter.even ? static_cast<float>(serial) / static_cast<float>(std::max(emitter.burst, 1)) : random.Value();
    // Draws the cosine and not the angle, because equal steps along the axis cut equal areas from
    // a sphere. Drawing the angle would crowd particles round the middle.
    const float along = Draw(glm::cos(emitter.spread * DEG_TO_RAD), random);
    // Rounding could leave a tiny negative number here, whose root is not a number.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(emitter.direction) *
           Vec3(aside * std::sin(2 * PI * share), aside * std::cos(2 * PI * share), along);
}

Quat Turn(const Particle& particle, float age, const View& view) {
    const float angle = particle.angle + particle.spin * age;
    // The half turn about y makes a model's +z face back at the viewer.
    const Quat towardsViewer = view.Rotation() * Euler(0, 180, 0);
    switch (particle.emitter->facing) {
        case Facing::CAMERA: return towardsViewer * Euler(0, 0, angle);
        case Facing::OBJECT: return particle.frame.rotation * Euler(0, angle, 0);
        case Facing::TUMBLE: return AngleAxis(angle, particle.axis);
        case Facing::MOTION: break;
    }
    // Compares two positions instead of using the velocity at birth, since drag, gravity and orbit
    // all bend the path. The conjugate brings the motion into the viewer's plane, where flight to
    // the right, (1, 0), gives -90 degrees and lays +y along it. Angle and spin play no part.
    const Vec3 motion =
        glm::conjugate(towardsViewer) * (particle.PositionAt(age + HEADING_SECONDS) - particle.PositionAt(age));
    return towardsViewer * Euler(0, 0, std::atan2(-motion.x, motion.y) * RAD_TO_DEG);
}

void ReadTiming(DataNode node, Emitter& emitter) {
    node.Optional("delay", emitter.delay);
    node.Optional("duration", emitter.duration);
    node.Optional("burst", emitter.burst);
    node.Optional("rate", emitter.rate);
    node.Optional("life", emitter.life);
    // A particle's age is divided by its life, so 0 cannot be let through.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x)
        node["life"].Fail("expected seconds above 0, the least first");
}

void ReadFlight(DataNode node, Emitter& emitter) {
    node.Optional("follow", emitter.follow);
    node.Optional("at", emitter.at);
    node.Optional("area", emitter.area);
    node.Optional("direction", emitter.direction);
    node.Optional("spread", emitter.spread);
    // A lone number is the widest angle, so the least becomes 0 and the cone is filled from its
    // middle out.
    if (const auto spread = node.Find("spread"); spread && spread->IsNumber()) emitter.spread.x = 0;
    node.Optional("even", emitter.even);
    node.Optional("radius", emitter.radius);
    node.Optional("speed", emitter.speed);
    node.Optional("drag", emitter.drag);
    node.Optional("gravity", emitter.gravity);
    node.Optional("orbit", emitter.orbit);
}

void ReadLook(DataNode node, Emitter& emitter) {
    Read(node["model"], emitter.model);
    node.Optional("blend", emitter.blend);
    // The names stand in the order of Facing's values and must change along with them.
    if (const auto facing = node.Find("facing"))
        emitter.facing = facing->Choice<Facing>({"camera", "motion", "object", "tumble"});
    node.Optional("size", emitter.size);
    node.Optional("stretch", emitter.stretch);
    node.Optional("nearer", emitter.nearer);
    node.Optional("angle", emitter.angle);
    node.Optional("spin", emitter.spin);
    node.Optional("colors", emitter.colors);
    node.Optional("grow", emitter.grow);
    node.Optional("fade", emitter.fade);
    // Sample reads at least one value of each curve, and Born picks one of the colours.
    if (!emitter.model || emitter.colors.empty() || emitter.grow.empty() || emitter.fade.empty()) {
        node.Fail("model, colors, grow and fade cannot be empty");
    }
}

}  // namespace

void Read(DataNode node, Emitter& emitter) {
    // A new field has to be named here as well as in one of the three readers below.
    node.AllowOnly({"model", "blend", "facing",    "delay",  "duration", "burst",  "rate",   "life", "follow",
                    "at",    "area",  "direction", "spread", "even",     "radius", "speed",  "drag", "gravity",
                    "orbit", "size",  "stretch",   "nearer", "angle",    "spin",   "colors", "grow", "fade"});
    ReadTiming(node, emitter);
    ReadFlight(node, emitter);
    ReadLook(node, emitter);
}

// One heading serves both the start and the velocity, so a particle set off at some radius flies
// straight out from the centre, or inwards if its speed is negative.
Particle Particle::Born(const Emitter& emitter, int serial, double time, const Frame& frame, RandomStream& random) {
    const Vec3 heading = Heading(emitter, serial, random);
    return {.emitter = &emitter,
            .birth = time,
            .life = Draw(emitter.life, random),
            .frame = frame,
            .start = emitter.area * InCube(random) + heading * Draw(emitter.radius, random),
            .velocity = heading * Draw(emitter.speed, random),
            .axis = Normalized(InCube(random)),
            .size = Draw(emitter.size, random),
            .angle = Draw(emitter.angle, random),
            .spin = Draw(emitter.spin, random),
            .color = emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))]};
}

Vec3 Particle::PositionAt(float age) const {
    const float drag = emitter->drag;
    // The seconds of flight at full speed that cover the same distance, as speed decays by
    // exp(-drag * age). With drag 2, one second counts as 0.43. Without drag the formula would
    // divide by zero, so plain age stands in.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // The same decay applied to a fall: gravity 10 for one second drops 5 units freely, but about
    // 2.8 with drag 2.
    const float fallen = emitter->gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
    const Vec3 offset = AngleAxis(emitter->orbit * age, emitter->direction) * (start + velocity * coasted);
    // The fall is taken off after the frame's rotation, so it points down in the world however the
    // object is tilted. `at` is added after the orbit, which therefore circles that point.
    return frame.position + (frame.rotation * (emitter->at + offset) - Axis::UP * fallen) * frame.scale;
}

Mat4 Particle::PlaceAt(float age, const View& view) const {
    const Vec3 scale = emitter->stretch * (size * frame.scale * Sample(emitter->grow, age / life));
    // The scale acts before the turn, so `stretch` runs along the model's own axes.
    Mat4 place = glm::scale(glm::mat4_cast(Turn(*this, age, view)), scale);
    const Vec3 position = PositionAt(age);
    place[3] = Vec4(MoveTowards(position, view.Position(), emitter->nearer * frame.scale), 1);
    return place;
}

// Fading multiplies the alpha and leaves the colour alone: alpha 0.8 at a fade of 0.5 gives 0.4.
Color Particle::ColorAt(float age) const {
    return color.WithAlpha(color.a * Sample(emitter->fade, age / life));
}

}  // namespace brimbo
