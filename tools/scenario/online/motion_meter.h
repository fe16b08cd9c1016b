#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/math.h"

namespace brimbo {

/// A position that crosses processes as bytes.
using Point = std::array<float, 3>;

/// The ball in one frame.
struct BallFrame {
    Point body;   ///< The ball itself.
    Point shown;  ///< The visible ball, which glides after it.
    int holder = 0;
    bool ours = false;
    bool holderOurs = false;
    bool shot = false;
    float seconds = 0;    ///< Of the frame.
    double clock = 0;     ///< This client's room clock.
    double playback = 0;  ///< The moment of its owner's clock that is on show, for a copy.
};

/// The frames up to a jolt, to tell a fault from a restart.
struct BallMoment {
    static constexpr size_t FRAMES = 24;

    Point expected;                        ///< Where the visible ball's speed of a frame before would have taken it.
    float sinceHandOver = 0;               ///< Seconds since its owner last changed here.
    std::array<BallFrame, FRAMES> frames;  ///< The last is that of the jolt.
};

/// A jolt is how far a thing is shown from where its speed of a frame before would have taken it. The ball is one
/// unit across, and a figure that starts to run jolts by about a fifth of that.
struct Jolts {
    int frames = 0;
    float p99 = 0;
    float worst = 0;
    BallMoment at;  ///< Of the worst, for the ball.
};

struct MotionReport {
    Jolts ownFigures;  ///< What the game does by itself, to hold the copies against.
    Jolts copiedFigures;
    Jolts ownBall;
    Jolts copiedBall;
    Jolts handedBall;  ///< Just after a change of its owner.
    int handOvers = 0;
    int restarts = 0;  ///< Jumps of the ball to the centre spot, which are meant to be seen.
    int falls = 0;     ///< Restarts of a ball that had sunk into the ground, which is a fault.
};

/// Watches how smoothly the figures and the visible ball move on this client while play is on.
class MotionMeter {
public:
    /// Call when a frame is drawn.
    void Observe();
    MotionReport Report() const;

private:
    struct Series {
        void Add(float jolt, const BallMoment& moment);

        std::vector<float> jolts;
        float most = 0;
        BallMoment worst;
    };
    struct Trace {
        /// Where its speed of a frame before takes it this frame.
        Vec3 Expected() const;
        std::optional<float> Follow(Vec3 now);

        std::optional<Vec3> position;
        std::optional<Vec3> velocity;
    };

    void NoteOwner(bool ours);
    void WatchBall();
    BallFrame Frame(Vec3 shown) const;

    std::map<int, Trace> _figures;
    Trace _ball;
    std::array<BallFrame, BallMoment::FRAMES> _recent;  ///< The last frame at the back.
    std::optional<bool> _ballIsOurs;
    float _sinceHandOver = 1e6f;
    int _handOvers = 0;
    int _restarts = 0;
    int _falls = 0;
    Series _ownFigures, _copiedFigures, _ownBall, _copiedBall, _handedBall;
};

}  // namespace brimbo
