/*
 * Computes an effect's particles on demand instead of every tick. Particles bears whatever has
 * fallen due since the last call, drops the dead and returns the rest; Draw stamps them by their
 * age. Births are counted in seconds since Play, and `_emitted` marks how far they have come, so
 * that successive calls cover adjoining stretches of time without a gap or a repeat.
 */
#include "engine/render/particle_system.h"

#include <map>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

RandomStream looks;

}  // namespace

void ParticleSystem::Describe(Schema& schema) {
    schema.Field("emitters", &ParticleSystem::LoadEmitters).Field("playOnShow", &ParticleSystem::_playOnShow);
}

// Every instance of a template shares one reading of its emitters.
void ParticleSystem::LoadEmitters(DataNode emitters) {
    // Keyed by the address of the data. Entries are never removed, and a map does not move them,
    // so the spans and the particles' emitter pointers stay good.
    static std::map<const Json*, std::vector<Emitter>> known;
    auto found = known.find(&emitters.Raw());
    if (found == known.end()) found = known.emplace(&emitters.Raw(), emitters.As<std::vector<Emitter>>()).first;
    _emitters = found->second;
}

void ParticleSystem::OnShow() {
    Renderable::OnShow();
    _particles.clear();
    if (_playOnShow) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _startedAt = Time::Now();
    _emitted = 0;
}

void ParticleSystem::Stop() {
    // A second Stop must not push back the end that the first one set.
    if (std::exchange(_playing, false)) _stoppedAfter = static_cast<float>(Time::Now() - _startedAt);
}

const std::vector<Particle>& ParticleSystem::Particles() {
    const Frame now{Object().Position(), Object().Rotation(), Object().Scale().x};
    const float until = _playing ? static_cast<float>(Time::Now() - _startedAt) : _stoppedAfter;
    // After a fresh start or a long gap the old position says nothing about the way taken, so the
    // births gather where the object is now.
    if (_emitted == 0 || until - _emitted > Time::MAX_DELTA) _lastFrame = now;
    for (const Emitter& emitter : _emitters) Emit(emitter, _emitted, until, now);
    _emitted = until;
    _lastFrame = now;
    // Comes after the births, since one that was due early in a long gap may be over already.
    std::erase_if(_particles, [](const Particle& particle) { return Time::Now() - particle.birth >= particle.life; });
    for (Particle& particle : _particles) {
        if (particle.emitter->follow) particle.frame = now;
    }
    return _particles;
}

// Bears what is due from `from` up to, but not at, `to`, spread along the way that the object came meanwhile.
void ParticleSystem::Emit(const Emitter& emitter, float from, float to, const Frame& now) {
    const auto bear = [&](int serial, float time) {
        Frame frame = now;
        frame.position = Lerp(_lastFrame.position, now.position, InverseLerp(from, to, time));
        _particles.push_back(Particle::Born(emitter, serial, _startedAt + time, frame, looks));
    };
    // The stretch includes its start but not its end, so a burst falls into exactly one.
    if (from <= emitter.delay && emitter.delay < to) {
        for (int serial = 0; serial < emitter.burst; ++serial) bear(serial, emitter.delay);
    }
    const auto dueBy = [&](float time) {
        const float running =
            emitter.duration > 0 ? std::min(time - emitter.delay, emitter.duration) : time - emitter.delay;
        // Counts the births strictly before `time`. At a rate of 4, two are due by 0.5 s (at 0 and
        // 0.25); the one at 0.5 is left for the next stretch.
        return static_cast<int>(std::ceil(std::max(running, 0.0f) * emitter.rate));
    };
    // Skips births that even the longest life would not have carried to `to`. With lives of up to
    // 2 s, a gap of 60 s bears only the last 2 s.
    for (int serial = dueBy(std::max(from, to - emitter.life.y)); serial < dueBy(to); ++serial) {
        bear(serial, emitter.delay + static_cast<float>(serial) / emitter.rate);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : Particles()) {
        const auto age = static_cast<float>(Time::Now() - particle.birth);
        list.Stamp(*particle.emitter->model, particle.PlaceAt(age, list.GetView()), particle.ColorAt(age),
                   particle.emitter->blend);
    }
}

}  // namespace brimbo
