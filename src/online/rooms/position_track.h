#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace brimbo {

/// The path of a copy: the poses that its owner sent, joined up so that it moves smoothly through late and lost ones.
class PositionTrack {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    struct Sample {
        double time = 0;  // seconds on the owner's clock
        Pose pose;
        int teleports = 0;  // differs between two samples if the object was put, not moved, from one to the other
    };

    bool Empty() const { return _samples.empty(); }
    void Clear();
    void Add(const Sample& sample);

    /// Where to show the copy at `time`. A track that was empty eases in from `shown`. Not for an empty track.
    Pose Play(double time, float frameSeconds, Vec3 shown);
    Vec3 Velocity() const { return _velocity; }  // along the path, as of the last Play

private:
    struct Playhead {
        double time;
        int teleports;
    };

    void FadeError(float frameSeconds);
    Sample At(double time) const;
    Sample Guess(double time) const;

    std::vector<Sample> _samples;
    std::optional<Playhead> _playhead;
    Vec3 _error;  // from the path to what is shown; fades away
    float _fadeSpeed = 0;
    Vec3 _velocity;
};

}  // namespace brimbo
