#include "scenario/online/motion_meter.h"

#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"
#include "scenario/match/match_observer.h"
#include "scenario/measuring.h"

namespace brimbo {
namespace {

constexpr float HAND_OVER_SECONDS = 0.5f;

Jolts Summary(const std::vector<float>& jolts) {
    return {static_cast<int>(jolts.size()), Percentile(jolts, 99), Percentile(jolts, 100)};
}

}  // namespace

// A frame that comes late jolts everything on the screen, and says nothing of the network.
void MotionMeter::Trace::Follow(Vec3 now, std::vector<float>& jolts) {
    const bool onTime = Time::Delta() < 1.5f * Time::STEP;
    if (velocity && onTime) jolts.push_back(Distance(now, *position + *velocity * Time::Delta()));
    velocity = position && onTime ? std::optional((now - *position) / Time::Delta()) : std::nullopt;
    position = now;
}

void MotionMeter::Observe() {
    if (!IsPlayOn()) {
        _figures.clear();
        _ball = {};
        _ballIsOurs.reset();
        return;
    }
    for (const Player* player : ObjectManager::GetPlayerList()) {
        _figures[player->PlayerID()].Follow(player->Position(), player->IsMine() ? _ownFigures : _copiedFigures);
    }
    WatchBall();
}

void MotionMeter::WatchBall() {
    const Ball& ball = *ObjectManager::GetBall();
    const bool ours = ball.View()->IsMine();
    _handOverSecondsLeft -= Time::Delta();
    if (std::exchange(_ballIsOurs, ours) == !ours) {
        _handOverSecondsLeft = HAND_OVER_SECONDS;
        ++_handOvers;
    }
    _ball.Follow(ball.GetModel()->Position(), _handOverSecondsLeft > 0 ? _handedBall : ours ? _ownBall : _copiedBall);
}

MotionReport MotionMeter::Report() const {
    return {Summary(_ownFigures), Summary(_copiedFigures), Summary(_ownBall),
            Summary(_copiedBall), Summary(_handedBall),    _handOvers};
}

}  // namespace brimbo
