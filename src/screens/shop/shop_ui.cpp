#include "screens/shop/shop_ui.h"

#include <span>

#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/main_ui.h"
#include "screens/shop/shop_cell.h"
#include "screens/shop/shop_skin_cell.h"
#include "screens/skins/skin_ui.h"

namespace brimbo {
namespace {

constexpr int COIN_PACKS[] = {1, 2, 3, 4};
constexpr int GEM_PACKS[] = {6, 10, 7, 8, 9};

/// The server's clock may be this many seconds short of midnight when ours gets there.
constexpr double CLOCK_SLACK = 10;
/// Long enough for a player who has lost the connection to leave the shop.
constexpr double TIME_RETRY_SECONDS = 5;

void AddPacks(SceneObject& root, std::span<const int> ids) {
    for (const int id : ids) {
        if (const Shop_Data* pack = DataManager::GetShopDataByID(id)) {
            Template::Get("Prefab/UI/ShopCell").Instantiate(&root).Get<ShopCell>()->Initialize(*pack);
        }
    }
}

}  // namespace

void ShopUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    DescribeTab(schema, "coin", &ShopUI::_coinTab);
    DescribeTab(schema, "gem", &ShopUI::_gemTab);
    DescribeTab(schema, "skin", &ShopUI::_skinTab);
    schema.Field("body", &ShopUI::_body)
        .Field("boxOpenPreviewRoot", &ShopUI::_boxOpenPreviewRoot)
        .Field("boxOpenPreview", &ShopUI::_boxOpenPreview)
        .Field("confirmRefreshTime", &ShopUI::_confirmRefreshTime)
        .Action("CoinTab", &ShopUI::CoinTab)
        .Action("GemTab", &ShopUI::GemTab)
        .Action("SkinTab", &ShopUI::SkinTab)
        .Action("BoxOpen", &ShopUI::BoxOpen);
}

void ShopUI::DescribeTab(Schema& schema, const std::string& name, Tab ShopUI::*tab) {
    schema.Field(name + "Tab", tab, &Tab::page)
        .Field(name + "Root", tab, &Tab::root)
        .Field(name + "Selected", tab, &Tab::selected);
}

void ShopUI::Initialize() {
    ShowBoxStage(false);
}

void ShopUI::ShowTab(const Tab& shown) {
    for (const Tab* tab : {&_coinTab, &_gemTab, &_skinTab}) {
        tab->page->SetActive(tab == &shown);
        tab->selected->SetActive(tab == &shown);
    }
}

void ShopUI::CoinTab() {
    ShowTab(_coinTab);
    if (_coinTab.root->Children().empty()) AddPacks(*_coinTab.root, COIN_PACKS);
}

void ShopUI::GemTab() {
    ShowTab(_gemTab);
    if (!_gemTab.root->Children().empty()) return;
    Template::Get("Prefab/UI/ShopFreeCell").Instantiate(_gemTab.root);
    AddPacks(*_gemTab.root, GEM_PACKS);
}

void ShopUI::SkinTab() {
    ShowTab(_skinTab);
    for (SceneObject* cell : std::exchange(_skinCellList, {})) ResourceManager::Release(cell);
    // The pool counts a hidden cell as free, and would hand out the same one each time.
    if (!_skinTab.root->ActiveInHierarchy()) return;
    for (int index = 0; index < ShopSkinCell::SHOWN_OFFERS; ++index) {
        SceneObject* cell = ResourceManager::Load("Prefab/UI/ShopSkinCell", _skinTab.root);
        cell->Get<ShopSkinCell>()->Initialize(index);
        _skinCellList.emplace_back(cell);
    }
}

void ShopUI::ResetList() {
    if (!_instance) return;
    _instance->Initialize();
    _instance->_coinTab.page->ActiveSelf() ? _instance->CoinTab() : _instance->SkinTab();
}

void ShopUI::Back() {
    if (!_boxOpenPreviewRoot->ActiveSelf()) Close();
}

void ShopUI::Close() {
    Object().SetActive(false);
    MainUI::RecheckNewIcon();
    if (SkinUI::_newIconChanged) SkinUI::SaveSlotData(false);
}

void ShopUI::OnUpdate() {
    if (_coinTab.page->ActiveSelf()) return;
    _countdown.ShowOn(*_confirmRefreshTime);
    const bool busy = _isRefresh || PopupManager::IsLoading() || Time::Now() < _nextTimeRequest;
    if (!busy && ShopCountdown::SecondsLeft() == 0) AskServerTime();
}

void ShopUI::AskServerTime() {
    BackendStep::RunOnce(ServerManager::LoadTime, [self = Ref(this)](bool success) {
        if (!success) self->_nextTimeRequest = Time::Now() + TIME_RETRY_SECONDS;
        self->RefreshShopData();
    });
}

void ShopUI::RefreshShopData() {
    const DateTime day = ServerManager::GetNetworkDateTime().AddSeconds(CLOCK_SLACK).Date();
    _isRefresh = UserManager::_shopTime < day;
    if (!_isRefresh) return;
    UserManager::_shopTime = day;
    UserManager::ResetShopSkin();
    UserManager::ResetHotTime();
    SaveShopData();
}

void ShopUI::SaveShopData() {
    BackendStep::Run(ShopSkinCell::SaveOffers, [self = Ref(this)] { self->_isRefresh = false; });
}

}  // namespace brimbo
