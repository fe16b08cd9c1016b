// The gauge that pays for dashes and skills.
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// Seconds between refills.
constexpr float DASH_COUNT_TIME = 1;

}  // namespace

void Player::DashCount(int points) {
    _gauge._dashCount = std::clamp(points, 0, _stats._maxDashCount);
    SetDashCountImg();
}

void Player::SetDashCountImg() {
    const int max = _stats._maxDashCount;
    _widgets._dashBar->FillAmount(max > 0 ? static_cast<float>(DashCount()) / max : 0);
    _widgets._dashGuageCount->Text(fmt::format("{}/{}", DashCount(), max));
}

void Player::RefillGauge() {
    const bool inPlay = PlayManager::GameStart() && PlayManager::MoveAvailable() && !ObjectManager::GetBall()->Goal();
    if (!inPlay || DashCount() >= _stats._maxDashCount) return;
    _gauge._dashCountTimer += Time::Delta();
    if (_gauge._dashCountTimer <= DASH_COUNT_TIME) return;
    _gauge._dashCountTimer = 0;
    DashCount(DashCount() + _stats._gaugeRefill);
}

/// False, and nothing is spent, when the gauge is short.
bool Player::Pay(int points) {
    if (DashCount() < points) return false;
    DashCount(DashCount() - points);
    return true;
}

/// Pays for that skill, if it is this character's.
bool Player::UseSkill(SKILL skill) {
    return Skill() == skill && Pay(SkillCost());
}

void Player::ChargeSkill(bool tackle) {
    DashCount(DashCount() + (tackle ? TACKLE_CHARGE : PUNCH_CHARGE));
}

void Player::DashCountCharge(bool tackle) {
    if (IsMine()) ChargeSkill(tackle);
}

}  // namespace brimbo
