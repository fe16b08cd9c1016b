/*
 * Shows the skin in one of the two fielded places, the player's or the AI's, and swaps it for the
 * one selected in the window. Mount writes the choice to the profile, and Initialize then reads it
 * back, so the slot draws what the profile holds.
 */
#include "screens/skins/skin_slot_ui.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/skins/shown_level.h"
#include "screens/skins/skin_ui.h"
#include "screens/skins/stat_sheet.h"
#include "screens/widgets/card_bar.h"
#include "screens/widgets/skin_icon.h"

namespace brimbo {

void SkinSlotUI::Describe(Schema& schema) {
    schema.Field("swap", &SkinSlotUI::_swap)
        .Field("name", &SkinSlotUI::_name)
        .Field("lv", &SkinSlotUI::_lv)
        .Field("skill", &SkinSlotUI::_skill)
        .Field("command", &SkinSlotUI::_command)
        .Field("icon", &SkinSlotUI::_icon)
        .Field("cardBar", &SkinSlotUI::_cardBar)
        .Field("statSheet", &SkinSlotUI::_statSheet)
        .Action("Mount", &SkinSlotUI::Mount);
}

void SkinSlotUI::Initialize(bool user, SkinUI* parent) {
    _user = user;
    _parent = parent;
    const std::string& id = user ? UserManager::MySkinID() : UserManager::AISkinID();
    _data = UserManager::GetUserSkinData(id);
    const Skin_Data* skin = DataManager::GetSkinData(id);
    // If the skin is not owned or not in the catalogue, the widgets keep what they showed.
    if (!_data || !skin) return;
    const int level = ShownLevel(*_data);
    _icon->Show(id);
    _name->Key(id);
    _lv->Text(fmt::format("LV {}", level));
    _statSheet->Show(*skin, level);
    _skill->Key(id + "_skill_name");
    _command->Key(id + "_skill_command");
    _cardBar->Show(_data);
}

// The shop may open on top and add cards.
void SkinSlotUI::OnUpdate() {
    // The bar is redrawn just when the rate differs from the one last drawn, not in each frame.
    if (!_data || _data->GetLevelRate() == _rate) return;
    _rate = _data->GetLevelRate();
    _cardBar->Show(_data);
}

void SkinSlotUI::Mount() {
    const Skin_Data* selected = _parent->GetSelected();
    if (!selected) return;
    // The old skin is looked up before the swap, because Initialize replaces _data with the new
    // one.
    const Skin_Data* benched = _data ? DataManager::GetSkinData(_data->_id) : nullptr;
    _user ? UserManager::MySkinID(selected->_id) : UserManager::AISkinID(selected->_id);
    // The two trade places: with A in the slot and B selected, B is fielded and the info panel
    // turns to A. It gets null if the slot had no skin.
    _parent->SetInfo(benched);
    Initialize(_user, _parent);
    _changed = true;
    // The window is told last, when the profile and this slot already have the new skin.
    _parent->Swapped(*selected);
}

void SkinSlotUI::OfferSwap(bool offered) {
    _swap->SetActive(offered);
}

}  // namespace brimbo
