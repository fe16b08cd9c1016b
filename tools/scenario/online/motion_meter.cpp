/*
 * Measures how unevenly the figures and the visible ball move from frame to frame. Each has a
 * trace that predicts its next position from its last velocity, and the distance from that
 * forecast goes into a series chosen by who owns the thing in that frame. The ball's last frames
 * are kept as well and go with its worst jolt. A stop in play drops traces and history, while
 * series and counts go on for Report.
 */
#include "scenario/online/motion_meter.h"

#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"
#include "scenario/match/match_observer.h"
#include "scenario/measuring.h"

namespace brimbo {
namespace {

constexpr float HAND_OVER_SECONDS = 0.5f;
/// Farther than the ball goes in a frame; nearer the centre spot than it falls in one.
constexpr float RESTART_JUMP = 3;
constexpr float RESTART_SPOT = 0.5f;
/// A ball that was last seen lower than this had sunk into the ground.
constexpr float RESTING_HEIGHT = 0.9f * Ball::RADIUS;

Point AsPoint(Vec3 v) {
    return {v.x, v.y, v.z};
}

Jolts Summary(const std::vector<float>& jolts, const BallMoment& worst) {
    return {static_cast<int>(jolts.size()), Percentile(jolts, 99), Percentile(jolts, 100), worst};
}

}  // namespace

// The first jolt is taken even at 0, so that there is a moment to show. Of equal jolts the
// earliest stays.
void MotionMeter::Series::Add(float jolt, const BallMoment& moment) {
    if (jolts.empty() || jolt > most) {
        most = jolt;
        worst = moment;
    }
    jolts.push_back(jolt);
}

Vec3 MotionMeter::Trace::Expected() const {
    return position && velocity ? *position + *velocity * Time::Delta() : Vec3{};
}

// A frame that comes late jolts everything on the screen, and says nothing of the network.
std::optional<float> MotionMeter::Trace::Follow(Vec3 now) {
    const bool onTime = Time::Delta() < 1.5f * Time::STEP;
    std::optional<float> jolt;
    // It takes three frames to get a jolt. From 10 to 10.5 gives the speed, the third is expected
    // at 11 if all last equally long, and 11.2 jolts by 0.2.
    if (velocity && onTime) jolt = Distance(now, Expected());
    // A late frame clears the velocity too, so the frame after it yields no jolt either.
    velocity = position && onTime ? std::optional((now - *position) / Time::Delta()) : std::nullopt;
    position = now;
    return jolt;
}

void MotionMeter::Observe() {
    // A trace kept over a stop would take the whole way moved meanwhile for the speed of one
    // frame.
    if (!IsPlayOn()) {
        _figures.clear();
        _ball = {};
        _recent = {};
        _ballIsOurs.reset();
        return;
    }
    for (const Player* player : ObjectManager::GetPlayerList()) {
        Series& series = player->IsMine() ? _ownFigures : _copiedFigures;
        if (const auto jolt = _figures[player->PlayerID()].Follow(player->Position())) series.Add(*jolt, {});
    }
    WatchBall();
}

void MotionMeter::NoteOwner(bool ours) {
    _sinceHandOver += Time::Delta();
    // An empty optional equals neither value, so the first sight of the ball after a stop is no
    // hand-over.
    if (std::exchange(_ballIsOurs, ours) == !ours) {
        _sinceHandOver = 0;
        ++_handOvers;
    }
}

void MotionMeter::WatchBall() {
    const bool ours = ObjectManager::GetBall()->View()->IsMine();
    NoteOwner(ours);
    const Vec3 shown = ObjectManager::GetBall()->GetModel()->Position();
    const std::optional<Vec3> before = _ball.position;
    const bool restarts =
        before && Distance(*before, shown) > RESTART_JUMP && Distance(shown, Ball::RESET_POSITION) < RESTART_SPOT;
    // The forecast has to be read before Follow, which overwrites the position and velocity it is
    // made from.
    BallMoment moment{.expected = AsPoint(_ball.Expected()), .sinceHandOver = _sinceHandOver};
    const auto jolt = _ball.Follow(shown);
    std::ranges::rotate(_recent, _recent.begin() + 1);
    _recent.back() = Frame(shown);
    moment.frames = _recent;
    // A restart adds no jolt, and its velocity goes too: after a jump of 20 units the next frame
    // would expect 20 more. Otherwise a recent hand-over outranks who owns the ball now.
    if (restarts) {
        ++(before->y < RESTING_HEIGHT ? _falls : _restarts);
        _ball.velocity.reset();
    } else if (jolt) {
        (_sinceHandOver < HAND_OVER_SECONDS ? _handedBall : ours ? _ownBall : _copiedBall).Add(*jolt, moment);
    }
}

BallFrame MotionMeter::Frame(Vec3 shown) const {
    const Ball& ball = *ObjectManager::GetBall();
    const Player* holder = ObjectManager::GetPlayerByID(ball.PlayerID());
    return {.body = AsPoint(ball.Position()),
            .shown = AsPoint(shown),
            .holder = ball.PlayerID(),
            .ours = ball.View()->IsMine(),
            .holderOurs = holder && holder->IsMine(),
            .shot = ball.IsShot(),
            .seconds = Time::Delta(),
            .clock = RoomClient::Session().Connection().Now(),
            .playback = ball.View()->PlaybackTime()};
}

MotionReport MotionMeter::Report() const {
    const auto summary = [](const Series& series) { return Summary(series.jolts, series.worst); };
    return {summary(_ownFigures),
            summary(_copiedFigures),
            summary(_ownBall),
            summary(_copiedBall),
            summary(_handedBall),
            _handOvers,
            _restarts,
            _falls};
}

}  // namespace brimbo
