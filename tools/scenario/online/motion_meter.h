#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/math.h"

namespace brimbo {

/// A jolt is how far a thing is shown from where its speed of a frame before would have taken it. The ball is one
/// unit across, and a figure that starts to run jolts by about a fifth of that.
struct Jolts {
    int frames = 0;
    float p99 = 0;
    float worst = 0;
};

struct MotionReport {
    Jolts ownFigures;  ///< What the game does by itself, to hold the copies against.
    Jolts copiedFigures;
    Jolts ownBall;
    Jolts copiedBall;
    Jolts handedBall;  ///< Just after a change of its owner.
    int handOvers = 0;
};

/// Watches how smoothly the figures and the visible ball move on this client while play is on.
class MotionMeter {
public:
    /// Call when a frame is drawn.
    void Observe();
    MotionReport Report() const;

private:
    struct Trace {
        void Follow(Vec3 now, std::vector<float>& jolts);

        std::optional<Vec3> position;
        std::optional<Vec3> velocity;
    };

    void WatchBall();

    std::map<int, Trace> _figures;
    Trace _ball;
    std::optional<bool> _ballIsOurs;
    float _handOverSecondsLeft = 0;
    int _handOvers = 0;
    std::vector<float> _ownFigures, _copiedFigures, _ownBall, _copiedBall, _handedBall;
};

}  // namespace brimbo
