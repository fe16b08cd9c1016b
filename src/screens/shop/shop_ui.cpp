/*
 * Runs the shop window's tabs and its day countdown. Coin and gem cells are built when their tab
 * is first shown and then kept, while the skin offers go back to the pool and are loaded anew at
 * each visit. OnUpdate writes the countdown and, at zero, asks the server for its time; the answer
 * leads through RefreshShopData to ShopDay::Turn and, if a new day has begun, to a save.
 * _isRefresh and _nextTimeRequest hold back further requests while that save runs or shortly after
 * a failed one.
 */
#include "screens/shop/shop_ui.h"

#include <span>

#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/util/util.h"
#include "screens/lobby_link.h"
#include "screens/shop/shop_cell.h"
#include "screens/shop/shop_skin_cell.h"
#include "screens/shop_day.h"
#include "screens/windows.h"
#include "services/requests.h"

namespace brimbo {
namespace {

constexpr int COIN_PACKS[] = {1, 2, 3, 4};
// Cells are created in the order of this list, so pack 10 comes directly after pack 6.
constexpr int GEM_PACKS[] = {6, 10, 7, 8, 9};

/// The server's clock may be this many seconds short of midnight when ours gets there.
constexpr double CLOCK_SLACK = 10;
/// Long enough for a player who has lost the connection to leave the shop.
constexpr double TIME_RETRY_SECONDS = 5;

// An id without a record in the shop table is skipped, and the remaining packs still get their
// cells.
void AddPacks(SceneObject& root, std::span<const int> ids) {
    for (const int id : ids) {
        if (const Shop_Data* pack = DataManager::GetShopDataByID(id)) {
            Template::Get("Prefab/UI/ShopCell").Instantiate(&root).Get<ShopCell>()->Initialize(*pack);
        }
    }
}

void ShowBoxCost(Label& label, std::string_view type) {
    if (const Box_Data* box = DataManager::GetBoxData(type)) label.Text(std::to_string(box->_cost));
}

}  // namespace

void ShopUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("coinTab", &ShopUI::_coinTab)
        .Field("coinRoot", &ShopUI::_coinRoot)
        .Field("coinSelected", &ShopUI::_coinSelected)
        .Field("gemTab", &ShopUI::_gemTab)
        .Field("gemRoot", &ShopUI::_gemRoot)
        .Field("gemSelected", &ShopUI::_gemSelected)
        .Field("skinTab", &ShopUI::_skinTab)
        .Field("skinRoot", &ShopUI::_skinRoot)
        .Field("skinSelected", &ShopUI::_skinSelected)
        .Field("worldBoxCost", &ShopUI::_worldBoxCost)
        .Field("superBoxCost", &ShopUI::_superBoxCost)
        .Field("body", &ShopUI::_body)
        .Field("boxOpenPreviewRoot", &ShopUI::_boxOpenPreviewRoot)
        .Field("boxOpenPreview", &ShopUI::_boxOpenPreview)
        .Field("confirmRefreshTime", &ShopUI::_confirmRefreshTime)
        .Action("CoinTab", &ShopUI::CoinTab)
        .Action("GemTab", &ShopUI::GemTab)
        .Action("SkinTab", &ShopUI::SkinTab)
        .Action("BoxOpen", &ShopUI::BoxOpen);
}

void ShopUI::Initialize() {
    ShowBoxStage(false);
}

// Pages are compared by address, so `page` has to be one of the three tab objects; any other would
// hide them all.
void ShopUI::ShowTab(const SceneObject* page) {
    const std::pair<SceneObject*, SceneObject*> tabs[] = {
        {_coinTab, _coinSelected}, {_gemTab, _gemSelected}, {_skinTab, _skinSelected}};
    for (const auto& [tab, selected] : tabs) {
        tab->SetActive(tab == page);
        selected->SetActive(tab == page);
    }
}

void ShopUI::CoinTab() {
    ShowTab(_coinTab);
    // An empty root means that the tab was not filled yet. Without this test each visit would add
    // the packs again.
    if (_coinRoot->Children().empty()) AddPacks(*_coinRoot, COIN_PACKS);
}

void ShopUI::GemTab() {
    ShowTab(_gemTab);
    if (!_gemRoot->Children().empty()) return;
    // The free cell goes in ahead of the packs.
    Template::Get("Prefab/UI/ShopFreeCell").Instantiate(_gemRoot);
    AddPacks(*_gemRoot, GEM_PACKS);
}

void ShopUI::SkinTab() {
    // This has to come first, because ShowOffers loads no cells while _skinRoot is inactive in the
    // hierarchy.
    ShowTab(_skinTab);
    ShowBoxCost(*_worldBoxCost, "world_box");
    ShowBoxCost(*_superBoxCost, "super_box");
    ShowOffers();
}

void ShopUI::ShowOffers() {
    // The old cells are released before the new ones are loaded, so the pool can hand them out
    // again. This happens for a hidden page too, which is then left without cells.
    for (SceneObject* cell : std::exchange(_skinCellList, {})) ResourceManager::Release(cell);
    // The pool counts a hidden cell as free, and would hand out the same one each time.
    if (!_skinRoot->ActiveInHierarchy()) return;
    for (int index = 0; index < ShopSkinCell::SHOWN_OFFERS; ++index) {
        SceneObject* cell = ResourceManager::Load("Prefab/UI/ShopSkinCell", _skinRoot);
        cell->Get<ShopSkinCell>()->Initialize(index);
        _skinCellList.emplace_back(cell);
    }
}

void ShopUI::ResetList() {
    if (!_instance) return;
    _instance->Initialize();
    _instance->_coinTab->ActiveSelf() ? _instance->CoinTab() : _instance->SkinTab();
}

void ShopUI::Back() {
    if (!_boxOpenPreviewRoot->ActiveSelf()) Close();
}

void ShopUI::Close() {
    Object().SetActive(false);
    LobbyLink::RecheckBadges();
    // SkinCell::Select sets the flag when it clears a "new" mark, so a visit that changed no mark
    // costs no save.
    if (UserManager::_skinNewChanged) Windows::SaveSkins();
}

void ShopUI::OnUpdate() {
    if (_coinTab->ActiveSelf()) return;
    const int64_t secondsLeft = ShopDay::SecondsLeft();
    _confirmRefreshTime->Text(Util::TimeToStringHMS(secondsLeft));
    // After a failure at game time 100 the next request waits until 105.
    const bool busy = _isRefresh || PopupManager::IsLoading() || Time::Now() < _nextTimeRequest;
    if (!busy && secondsLeft == 0) AskServerTime();
}

void ShopUI::AskServerTime() {
    BackendStep::RunOnce(ServerManager::LoadTime, [self = Ref(this)](bool success) {
        if (!success) self->_nextTimeRequest = Time::Now() + TIME_RETRY_SECONDS;
        self->RefreshShopData();
    });
}

void ShopUI::RefreshShopData() {
    // With the slack, a server time of 23:59:52 counts as 00:00:02 of the next day and turns it,
    // while 23:59:45 becomes 23:59:55 and does not.
    _isRefresh = ShopDay::Turn(ServerManager::GetNetworkDateTime().AddSeconds(CLOCK_SLACK));
    if (_isRefresh) SaveShopData();
}

void ShopUI::SaveShopData() {
    BackendStep::Run(Requests::Save({.shop = true, .newIcon = true}), [self = Ref(this)] { self->_isRefresh = false; });
}

}  // namespace brimbo
