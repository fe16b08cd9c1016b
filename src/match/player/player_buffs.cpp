// Taking a power-up, and losing it again.
#include "engine/scene/time.h"
#include "engine/ui/graphics/label.h"
#include "foundation/tables/data_manager.h"
#include "match/effects.h"
#include "match/flow/play_scene.h"
#include "match/hud/buff_ui.h"
#include "match/hud/nickname_ui.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// Where a buff's name appears, in the nameplate's units.
const Vec3 BUFF_NAME_OFFSET{0, 25, 0};
constexpr float BUFF_NAME_SECONDS = 1;

void ShowBuffName(const Item_Data& item, SceneObject& nameplate) {
    SceneObject* name = ShowEffect("Prefab/Effect/BuffEffect", BUFF_NAME_SECONDS, nameplate, BUFF_NAME_OFFSET);
    if (name) name->GetInChildren<Label>()->Key(item._name);
}

}  // namespace

void Player::PickUpBuff(int itemId) {
    const Item_Data* item = DataManager::GetItemDataByID(itemId);
    if (!item || item->_buffType == BUFF_TYPE::NONE) throw BadMessage("no such buff");
    ShowBuffName(*item, _widgets._nicknameUI->Object());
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
