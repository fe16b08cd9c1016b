/*
 * Lets the player browse the celebrations, buy them and arrange them in slots. _celebrationList
 * fixes the browsing order and _currentIndex the place in it; what is owned and mounted is read
 * from UserManager at each redraw. SetCelebrationIndex redraws the offer and ResetSlot the slots,
 * so a change to the profile is followed by one or both. Slot changes stay in memory until Close
 * saves them, while a purchase is saved at once. Initialize must run before the buttons are used,
 * since ShownId needs a valid index.
 */
#include "screens/celebrations/celebration_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/player/character_animation.h"
#include "screens/lobby_link.h"
#include "screens/till.h"
#include "screens/widgets/currency_ui.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// Towards where the lobby's camera goes for this window.
constexpr float PERFORMING_YAW = 240;

}  // namespace

void CelebrationUI::Describe(Schema& schema) {
    using Self = CelebrationUI;
    PopupCommonUI::Describe(schema);
    schema.Field("name", &Self::_name)
        .Field("cost", &Self::_cost)
        .Field("buyButton", &Self::_buyButton)
        .Field("mountButton", &Self::_mountButton)
        .Field("mounted", &Self::_mounted)
        .Field("cell", &Self::_cell)
        .Field("cellIcon", &Self::_cellIcon);
    schema.Action("Left", &Self::Left)
        .Action("Right", &Self::Right)
        .Action("Buy", &Self::Buy)
        .Action("Mount", &Self::Mount)
        .Action("Remove", &Self::Remove);
}

// What another game on the account bought or put in the slots, read again for a purchase here.
void CelebrationUI::OnCreate() {
    _instance = this;
    _dataRead = ServerManager::DataRead().Connect([this] {
        // Before the first Initialize the index is -1, and ShownId would throw on it.
        if (!IsShown() || _currentIndex < 0) return;
        ShowOffer(ShownId());
        ResetSlot();
    });
}

void CelebrationUI::Initialize() {
    // Set to -1 so that SetCelebrationIndex(0) below counts as a change and the figure performs at
    // every opening. The table must have at least one row: with an empty list ShownId throws.
    _currentIndex = -1;
    _changed = false;
    _celebrationList.clear();
    for (const auto& [id, row] : DataManager::GetCelebration()) _celebrationList.push_back(id);
    SetCelebrationIndex(0);
    ResetSlot();
    LobbyLink::Performer().Object().LocalRotation(Euler(0, PERFORMING_YAW, 0));
}

// With five celebrations, Right from place 4 asks for 5 and gets 0, and Left from 0 asks for -1
// and gets 4. Passing the current index redraws the offer without making the figure perform again,
// which FillSlot and Buy rely on.
void CelebrationUI::SetCelebrationIndex(int index) {
    const int count = static_cast<int>(_celebrationList.size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (std::exchange(_currentIndex, index) != index) LobbyLink::Perform(ShownId());
    ShowOffer(ShownId());
}

// Mounted wins over owned, so exactly one of the three objects is active whatever the profile
// holds.
void CelebrationUI::ShowOffer(int id) {
    const bool mounted = UserManager::IsMountedCelebration(id);
    const bool owned = UserManager::HasCelebration(id);
    _mounted->SetActive(mounted);
    _mountButton->SetActive(!mounted && owned);
    _buyButton->SetActive(!mounted && !owned);
    _cost->SetCurrency(DataManager::GetCelebrationCost(id));
    _name->Key("celebration_" + DataManager::GetCelebration(id)->_name);
}

void CelebrationUI::ResetSlot() {
    for (size_t i = 0; i < _cell.size(); ++i) {
        const CelebrationData* row = DataManager::GetCelebration(UserManager::_celebration.at(i));
        // A slot whose id finds no row hides its cell. There must be no more cells than slots, and
        // an icon for each cell that is filled, or at() throws.
        _cell[i]->SetActive(row);
        if (row) _cellIcon.at(i)->Source(ResourceManager::LoadSprite("Raw/UI/Icon/Celebration/icon_" + row->_name));
    }
}

void CelebrationUI::Mount() {
    // An id of 0 or less means an empty slot. Slots holding 3, 0, 7, 0 take the new id in the
    // second place; if none is empty, the player is told and nothing changes.
    const auto empty = std::ranges::find_if(UserManager::_celebration, [](int id) { return id <= 0; });
    if (empty == UserManager::_celebration.end()) return PopupManager::OkPopUp("celebration_not_empty");
    FillSlot(*empty, ShownId());
}

void CelebrationUI::Remove(int index) {
    FillSlot(UserManager::_celebration.at(index), 0);
}

// The slot is a reference into the profile's own array, so the assignment changes the profile
// directly. _changed records that Close has something to save.
void CelebrationUI::FillSlot(int& slot, int id) {
    slot = id;
    _changed = true;
    SetCelebrationIndex(_currentIndex);
    ResetSlot();
}

// Saved with its price in one call: a purchase that is cut short costs the player nothing and gives them nothing.
void CelebrationUI::Buy() {
    const CostData price = *DataManager::GetCelebrationCost(ShownId());
    if (!Till::CanPay(price)) return;
    // Captured by value below, so that the purchase and its undoing concern the celebration that
    // was on show at the press, even if the player has browsed on since.
    const int id = ShownId();
    const auto own = [id] {
        // Refuses a celebration that is already owned, so that it is not added twice.
        if (UserManager::HasCelebration(id)) return false;
        UserManager::AddCelebration(id);
        return true;
    };
    const ProfileChange purchase{.groups = {.etc = true},
                                 .apply = own,
                                 .undo = [id] { UserManager::RemoveCelebration(id); },
                                 .currencies = Requests::Price(price),
                                 .gone = "celebration_bought_elsewhere"};
    BackendStep::Run(SaveChange(purchase), [self = Ref(this)] { self->SetCelebrationIndex(self->_currentIndex); });
}

void CelebrationUI::Close() {
    // A changed window passes here twice: first it saves, then the callback clears the flag and
    // calls Close again, which now leaves. Without the clearing, each save would start another.
    if (!_changed) {
        StartTask(Leave());
        return;
    }
    BackendStep::Run(Requests::Save({.celebration = true}), [self = Ref(this)] {
        self->_changed = false;
        self->Close();
    });
}

Task CelebrationUI::Leave() {
    LobbyLink::Performer().AnimationRelease();
    co_await Wait::NextFrame();
    // Calls the base directly, as this class's own Close would start Leave again.
    PopupCommonUI::Close();
}

}  // namespace brimbo
