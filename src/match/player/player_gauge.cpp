// The skill gauge, and the buffs.
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/tables/data_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/buff_ui.h"
#include "match/hud/nickname_ui.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// Seconds between refills.
constexpr float DASH_COUNT_TIME = 1;
/// Where a buff's name appears, in the nameplate's units.
const Vec3 BUFF_NAME_OFFSET{0, 25, 0};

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

void Player::PickUpBuff(int itemId) {
    const Item_Data* item = DataManager::GetItemDataByID(itemId);
    if (!item || item->_buffType == BUFF_TYPE::NONE) throw BadMessage("no such buff");
    if (SceneObject* name =
            ShowEffect("Prefab/Effect/BuffEffect", 1, _widgets._nicknameUI->Object(), BUFF_NAME_OFFSET)) {
        name->GetInChildren<Label>()->Key(item->_name);
    }
    // A copy knows only of the punch buff, and hears from its owner when that ends.
    if (IsMine() || item->_buffType == BUFF_TYPE::POWER_PUNCH) _buffs.Start(*item);
    ShowBuffIcon(item->_buffType, true);
}

void Player::RunBuffs() {
    _buffs.Tick(Time::Delta(), [this](BUFF_TYPE type) {
        ShowBuffIcon(type, false);
        if (type == BUFF_TYPE::POWER_PUNCH) View()->Call("PunchBuffEnd", Target::ALL);
    });
}

void Player::PunchBuffEnd() {
    _buffs.End(BUFF_TYPE::POWER_PUNCH);
    ShowBuffIcon(BUFF_TYPE::POWER_PUNCH, false);
}

void Player::ShowBuffIcon(BUFF_TYPE type, bool shown) const {
    if (IsHuman() && IsMine()) PlayScene::GetBuffUI()->SetBuffIcon(type, shown);
}

}  // namespace brimbo
