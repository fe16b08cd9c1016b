#include "screens/skins/skin_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "screens/lobby_link.h"
#include "screens/skins/skin_cell.h"
#include "screens/skins/skin_info_ui.h"
#include "screens/skins/skin_slot_ui.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// The two mounted skins, then the other owned ones in the catalogue's order.
std::vector<std::string> ListedSkins() {
    std::vector<std::string> ids{UserManager::MySkinID(), UserManager::AISkinID()};
    for (const auto& [id, skin] : DataManager::GetSkinData()) {
        if (id != ids[0] && id != ids[1] && UserManager::GetUserSkinData(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void SkinUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("listUI", &SkinUI::_listUI)
        .Field("slotUI", &SkinUI::_slotUI)
        .Field("question", &SkinUI::_question)
        .Field("info", &SkinUI::_info)
        .Field("slotUser", &SkinUI::_slotUser)
        .Field("slotAI", &SkinUI::_slotAI)
        .Action("CloseSlot", &SkinUI::CloseSlot);
}

// The inventory read again replaces every owned skin's record, which the slots point into.
void SkinUI::OnCreate() {
    _instance = this;
    _dataRead = ServerManager::DataRead().Connect([this] {
        if (!IsShown()) return;
        Refresh();
        ResetSlots();
    });
}

void SkinUI::OnStart() {
    _cellList.clear();
    for ([[maybe_unused]] const auto& skin : DataManager::GetSkinData()) {
        _cellList.emplace_back(ResourceManager::Load("Prefab/UI/SkinCell", &_listUI->Content())->Get<SkinCell>());
    }
    ResetList();
}

void SkinUI::Initialize(bool reset) {
    if (reset || !_selectedData) _selectedData = DataManager::GetSkinData(UserManager::MySkinID());
    ShowMounting(false);
    ResetList();
    _info->Initialize(_selectedData, this);
    ResetSlots();
}

void SkinUI::Refresh() {
    if (!_instance || !_instance->IsShown()) return;
    _instance->ResetList();
    _instance->SetInfo(_instance->_selectedData);
}

void SkinUI::ResetList() {
    // A window that was open when its scene ended took its rows with it.
    std::erase(_cellList, nullptr);
    const std::vector<std::string> ids = ListedSkins();
    for (size_t row = 0; row < _cellList.size(); ++row) {
        _cellList[row]->Object().SetActive(row < ids.size());
        if (row < ids.size()) _cellList[row]->Initialize(ids[row], this);
    }
}

void SkinUI::ResetSlots() {
    _slotUser->Initialize(true, this);
    _slotAI->Initialize(false, this);
}

void SkinUI::ShowMounting(bool mounting) {
    _listUI->Object().SetActive(!mounting);
    _slotUI->SetActive(mounting);
}

void SkinUI::ShowInfo(const Skin_Data* data) {
    ShowMounting(false);
    SetInfo(data);
}

void SkinUI::SetInfo(const Skin_Data* data) {
    if (!data) return;
    _selectedData = data;
    _info->Initialize(data, this);
}

void SkinUI::ShowSlot() {
    ShowMounting(true);
    ResetSlots();
    _question->Key("skin_slot_question");
    OfferSwaps(true);
}

// The selection has moved to the skin that came off, which the question would now be about.
void SkinUI::Swapped(const Skin_Data& joined) {
    _question->Text(StringManager::GetString("skin_slot_done", StringManager::GetString(joined._id)));
    OfferSwaps(false);
}

void SkinUI::OfferSwaps(bool offered) {
    _slotUser->OfferSwap(offered);
    _slotAI->OfferSwap(offered);
}

void SkinUI::CloseSlot() {
    ShowMounting(false);
    SkinCell::Refresh();
}

void SkinUI::Back() {
    _slotUI->ActiveSelf() ? CloseSlot() : PopupCommonUI::Back();
}

void SkinUI::Close() {
    if (SkinSlotUI::_changed || UserManager::_skinNewChanged) return SaveSlotData(true);
    PopupCommonUI::Close();
    LobbyLink::RecheckBadges();
}

void SkinUI::SaveSlotData(bool close) {
    // A save that the server has no room for is let go, or the window could not be closed.
    const auto done = [close] {
        UserManager::_skinNewChanged = false;
        SkinSlotUI::_changed = false;
        if (close && _instance) _instance->Close();
    };
    BackendStep::Run(Requests::Save({.skin = true, .newIcon = UserManager::_skinNewChanged}), done, done);
}

}  // namespace brimbo
