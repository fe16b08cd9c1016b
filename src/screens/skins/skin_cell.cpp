/*
 * Draws the card of an owned skin and handles its selection. Initialize fills in what changes
 * rarely, while ShowMarks runs in each update, so a new selection or a change of fielded skin
 * shows without the card being told. The cards list themselves in _list, through which Refresh
 * reaches them after an upgrade.
 */
#include "screens/skins/skin_cell.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/skins/shown_level.h"
#include "screens/skins/skin_ui.h"
#include "screens/widgets/card_bar.h"
#include "screens/widgets/skin_icon.h"

namespace brimbo {

void SkinCell::Describe(Schema& schema) {
    schema.Field("level", &SkinCell::_level)
        .Field("icon", &SkinCell::_icon)
        .Field("cardBar", &SkinCell::_cardBar)
        .Field("newIcon", &SkinCell::_newIcon)
        .Field("selected", &SkinCell::_selected)
        .Field("myIcon", &SkinCell::_myIcon)
        .Field("aiIcon", &SkinCell::_aiIcon)
        .Action("Select", &SkinCell::Select);
}

void SkinCell::OnCreate() {
    // Entries whose cell is gone have become null, and are cleared out whenever a new cell is
    // created.
    std::erase(_list, nullptr);
    _list.emplace_back(this);
}

void SkinCell::Initialize(std::string_view id, SkinUI* parent) {
    if (const Skin_Data* data = DataManager::GetSkinData(id)) Initialize(*data, parent);
}

void SkinCell::Initialize(const Skin_Data& data, SkinUI* parent) {
    const UserSkinData* owned = UserManager::GetUserSkinData(data._id);
    // A skin that is not owned leaves the card as it was.
    if (!owned) return;
    _data = &data;
    _parent = parent;
    _isUpgrade = owned->HasCardsForUpgrade();
    _icon->Show(data._id);
    _level->Text(fmt::format("LV{}", ShownLevel(*owned)));
    _cardBar->Show(owned);
    _newIcon->SetActive(IsMarkedNew() || _isUpgrade);
    ShowMarks();
}

void SkinCell::ShowMarks() {
    // Updates may come before the card has been given its skin.
    if (!_data || !_parent) return;
    _selected->SetActive(_data == _parent->GetSelected());
    _myIcon->SetActive(_data->_id == UserManager::MySkinID());
    _aiIcon->SetActive(_data->_id == UserManager::AISkinID());
}

bool SkinCell::IsMarkedNew() const {
    // A skin without an entry counts as not new.
    const bool* mark = UserManager::_skinNew.Find(_data->_id);
    return mark && *mark;
}

void SkinCell::Select() {
    if (!_data) return;
    _parent->ShowInfo(_data);
    if (IsMarkedNew()) {
        UserManager::_skinNew[_data->_id] = false;
        // The mark is cleared in memory here, and this flag tells a later save that there is
        // something to write.
        UserManager::_skinNewChanged = true;
    }
    // The icon also stands for a possible upgrade, so it stays on for a skin that has the cards,
    // even after its mark is cleared.
    _newIcon->SetActive(_isUpgrade);
}

void SkinCell::Refresh(const Skin_Data* data) {
    for (SkinCell* cell : _list) {
        // Cells that are gone, were never filled or are switched off are passed over.
        const bool inUse = cell && cell->_data && cell->Object().ActiveSelf();
        if (inUse && (!data || cell->_data == data)) cell->Initialize(*cell->_data, cell->_parent);
    }
}

}  // namespace brimbo
