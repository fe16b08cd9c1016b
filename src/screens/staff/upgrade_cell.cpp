/*
 * Shows one staff attribute at the level that the profile holds, and sells the next one. The cell
 * keeps no level of its own: drawing and buying both read it from UserManager, so a redraw is
 * enough to catch up with a change made anywhere. Initialize has to come first, since it sets the
 * table row that the rest reads.
 */
#include "screens/staff/upgrade_cell.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/enum_names.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/lobby_rules.h"
#include "foundation/text/string_manager.h"
#include "screens/till.h"
#include "screens/widgets/currency_ui.h"
#include "services/requests.h"

namespace brimbo {

void UpgradeCell::Describe(Schema& schema) {
    schema.Field("icon", &UpgradeCell::_icon)
        .Field("name", &UpgradeCell::_name)
        .Field("info", &UpgradeCell::_info)
        .Field("upButton", &UpgradeCell::_upButton)
        .Field("upMax", &UpgradeCell::_upMax)
        .Field("cost", &UpgradeCell::_cost)
        .Action("Upgrade", &UpgradeCell::Upgrade);
}

void UpgradeCell::Initialize(const StaffAttributeData& data) {
    _data = &data;
    _icon->Source("Raw/UI/Icon/Staff/" + Key());
    Redraw();
}

void UpgradeCell::Redraw() {
    const int level = Level();
    _name->Text(fmt::format("{} ({}/{})", StringManager::GetString("staff_" + Key()), level, _data->_maxLevel));
    _info->Text(InfoText());
    // Prices are keyed by the level bought from: the entry for 2 is the price of level 3. A level
    // without an entry leaves the widget as it was.
    if (const auto price = _data->_cost.find(level); price != _data->_cost.end()) {
        _cost->SetCurrency(price->second._type, price->second._value);
    }
    _upButton->SetActive(level < _data->_maxLevel);
    _upMax->SetActive(level >= _data->_maxLevel);
}

int UpgradeCell::Level() const {
    return UserManager::GetStaffLevel(_data->_type);
}

std::string UpgradeCell::Key() const {
    return Text::ToLower(EnumName(_data->_type));
}

// What the player gets at that level, by the rule that gives it: a practice goal pays something even at level 0.
std::string UpgradeCell::EffectAt(int level) const {
    // Other attributes grow evenly from zero: level 3 with a step of 0.8 makes 2.4, shown as 2.
    const int effect = _data->_type == STAFF_ATTRIBUTE::LOBBY_BONUS
                           ? PracticeGoalReward(level)
                           : RoundToInt(static_cast<float>(level) * _data->_upValue);
    return StringManager::GetString("staff_value_" + Key(), effect);
}

std::string UpgradeCell::InfoText() const {
    const std::string subject = StringManager::GetString("staff_info_" + Key());
    const int level = Level();
    // The top level has no next effect to compare with, so it shows its own alone.
    if (level >= _data->_maxLevel) return fmt::format("{} {}", subject, EffectAt(level));
    return fmt::format("{} <color='#330033ff'>{}</color> => <color='red'>{}</color>", subject, EffectAt(level),
                       EffectAt(level + 1));
}

// The level and its price are one call, which names the level bought from: when another game on the account bought
// it first, the player is told so, and pays nothing.
void UpgradeCell::Upgrade() {
    const int from = Level();
    // The level is tested first because at() throws for a level that has no price.
    if (from >= _data->_maxLevel || !Till::CanPay(_data->_cost.at(from))) return;
    BackendStep::Run(SaveChange(Purchase(from)), [self = Ref(this)] { self->Redraw(); });
}

ProfileChange UpgradeCell::Purchase(int from) const {
    const STAFF_ATTRIBUTE type = _data->_type;
    // The level is compared again when the change is applied. If it has moved since the press,
    // nothing is raised and false is returned.
    const auto raise = [type, from] {
        if (UserManager::GetStaffLevel(type) != from) return false;
        UserManager::UpStaffLevel(type);
        return true;
    };
    // The undo puts back the level bought from instead of stepping down by one, so it does not
    // depend on the level that it finds.
    return {.groups = {.staff = true},
            .apply = raise,
            .undo = [type, from] { UserManager::SetStaffLevel(type, from); },
            .currencies = Requests::Price(_data->_cost.at(from)),
            .gone = "staff_bought_elsewhere"};
}

}  // namespace brimbo
