#pragma once

#include <span>

#include "engine/render/emitter.h"
#include "engine/render/renderable.h"

namespace brimbo {

/// An effect made of one or more emitters. It plays from the start each time it is shown, unless "playOnShow" is false.
class ParticleSystem : public Renderable {
public:
    static void Describe(Schema& schema);

    /// From the start. Particles in flight go on.
    void Play();
    /// Nothing more is born. Particles in flight go on.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// Catches up with the game's time, however many frames went undrawn, and returns what is alive.
    const std::vector<Particle>& Particles();
    void Draw(DrawList& list) override;

private:
    void OnShow() override;
    void LoadEmitters(DataNode emitters);
    void Emit(const Emitter& emitter, float from, float to, const Frame& now);

    std::span<const Emitter> _emitters;
    bool _playOnShow = true;
    bool _playing = false;
    double _startedAt = 0;
    /// Seconds from the start: up to where particles have been born, and where a Stop ended it.
    float _emitted = 0;
    float _stoppedAfter = 0;
    Frame _lastFrame;
    std::vector<Particle> _particles;
};

}  // namespace brimbo
