/*
 * Keeps the open windows in a list and gives each a rising sorting order. Popup adds a window on
 * top, and OnUpdate drops those that were hidden or released; until then the list may hold closed
 * windows, so the methods that walk it test IsOpen themselves. Back and ResetAll close through
 * Dismiss, which lets a popup run its own answer. The overlay and the shop are made once and shown
 * again by ShowKept, but only the shop enters the list.
 */
#include "foundation/popups/popup_manager.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/popups/shop_window.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"

namespace brimbo {
namespace {

/// The overlay lies this far above the top window, which leaves room for popups that open beneath it.
constexpr int OVERLAY_LEAD = 1000;

bool IsOpen(const SceneObject* window) {
    return window && window->ActiveInHierarchy();
}

int SortingOrder(const SceneObject& window) {
    const Canvas* canvas = window.GetInChildren<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

void SortingOrder(const SceneObject& window, int order) {
    if (Canvas* canvas = window.GetInChildren<Canvas>()) canvas->SortingOrder(order);
}

// Both ways are virtual, so the call through the pointer reaches an override such as OkCancelUI's,
// which answers false before it closes. A window without a PopupCommonUI has nothing to answer and
// is released directly.
void Dismiss(SceneObject& window, void (PopupCommonUI::*way)()) {
    if (PopupCommonUI* popup = window.Get<PopupCommonUI>()) {
        popup->Guard([&] { (popup->*way)(); });
    } else {
        ResourceManager::Release(&window);
    }
}

void ShowTab(ShopWindow& shop, int tab) {
    switch (tab) {
        case PopupManager::COIN_TAB: return shop.CoinTab();
        case PopupManager::GEM_TAB: return shop.GemTab();
        default: return shop.SkinTab();
    }
}

}  // namespace

void PopupManager::Initialize() {
    AdoptOrCreate("PopupManager");
}

void PopupManager::OnUpdate() {
    std::erase_if(_popupList, std::not_fn(IsOpen));
}

void PopupManager::Popup(SceneObject* ui) {
    if (!ui) return;
    // Closing a window does not take its number back: after windows at 1000 and 1001 the next gets
    // 1002, even if both are gone. ResetAll starts the count again.
    SortingOrder(*ui, _lastSortIndex++);
    // A pooled window may be closed and lent out again before its old entry is dropped.
    std::erase(_popupList, ui);
    _popupList.emplace_back(ui);
}

SceneObject* PopupManager::Open(std::string_view path) {
    SceneObject* window = ResourceManager::Load(path);
    Popup(window);
    return window;
}

void PopupManager::OkPopUp(std::string_view msg, PopupCallback callback) {
    ShowMessage("Prefab/UI/OkUI", msg, std::move(callback));
}

void PopupManager::OkCancelPopUp(std::string_view msg, PopupCallback callback) {
    ShowMessage("Prefab/UI/OkCancelUI", msg, std::move(callback));
}

void PopupManager::ShowMessage(std::string_view path, std::string_view msg, PopupCallback callback) {
    if (const SceneObject* window = Open(path)) {
        window->Get<OkCancelUI>()->Initialize(StringManager::GetString(msg), std::move(callback));
    }
}

SceneObject* PopupManager::Top() {
    const auto top = std::find_if(_popupList.rbegin(), _popupList.rend(), IsOpen);
    if (top == _popupList.rend()) return nullptr;
    return *top;
}

bool PopupManager::Back() {
    SceneObject* top = Top();
    // With no window open, a visible overlay still uses up the key, so the scene does not ask
    // whether to leave.
    if (!top) return IsLoading();
    // The overlay covers the top window, say 2001 over 1000, so the key is used up and the window
    // stays.
    if (IsLoading() && SortingOrder(*top) < SortingOrder(*_loadingUI)) return true;
    Dismiss(*top, &PopupCommonUI::Back);
    SoundManager::ButtonClickSound();
    return true;
}

void PopupManager::ResetAll() {
    // The stack starts afresh first, so that what the callbacks open lands on it.
    const std::vector<Ref<SceneObject>> closing = std::exchange(_popupList, {});
    // One above the order that the closing windows are given below: they drop to 1000, and the
    // first window that a callback opens gets 1001 and covers them.
    _lastSortIndex = FIRST_SORT_INDEX + 1;
    // The former value is put back at the end, not false, so that a ResetAll called from a
    // callback does not end the outer one's mark.
    const bool outer = std::exchange(_resetting, true);
    for (SceneObject* window : closing) {
        // A callback may have been lent a window that is still waiting in `closing`. It is then in
        // the new stack and must not be closed under its new use.
        const bool reopened = std::find(_popupList.begin(), _popupList.end(), window) != _popupList.end();
        if (!IsOpen(window) || reopened) continue;
        // One that saves before it closes stays up for a while, and must not cover the popup of a failed save.
        SortingOrder(*window, FIRST_SORT_INDEX);
        Dismiss(*window, &PopupCommonUI::Close);
    }
    _resetting = outer;
}

void PopupManager::ReturnWindows() {
    for (SceneObject* window : _popupList) {
        // The shop may be in the list too, but it hangs under the manager, so the test for a
        // parent leaves it out.
        const bool standsAlone = IsOpen(window) && !window->Parent() && !window->IsKeptAcrossScenes();
        if (standsAlone && ResourceManager::IsPooled(*window)) ResourceManager::Release(window);
    }
}

SceneObject& PopupManager::ShowKept(Ref<SceneObject>& window, std::string_view path) {
    if (!window) {
        // Makes sure that there is an instance to hang the window under; when there is one
        // already, this does nothing.
        Initialize();
        window = &Template::Get(path).InstantiateInactive(&_instance->Object());
    }
    window->SetActive(true);
    return *window;
}

void PopupManager::EnableLoadingUI() {
    // With _lastSortIndex at 1001 the overlay lies at 2001, and popups opened after it get 1001
    // and up, beneath it. The order is worked out anew at each call, as the index moves on.
    SortingOrder(ShowKept(_loadingUI, "Prefab/UI/LoadingUI"), _lastSortIndex + OVERLAY_LEAD);
}

void PopupManager::DisableLoadingUI() {
    if (_loadingUI) _loadingUI->SetActive(false);
}

void PopupManager::ShopOpen(int tab) {
    SceneObject& window = ShowKept(_shopUI, "Prefab/UI/ShopUI");
    if (ShopWindow* shop = window.Get<ShopWindow>()) {
        // The shop object is kept between openings, so it is initialized each time, and before the
        // tab is chosen.
        shop->Initialize();
        ShowTab(*shop, tab);
    }
    Popup(&window);
    ShopOpened().Raise();
}

Signal<>& PopupManager::ShopOpened() {
    static Signal<> opened;
    return opened;
}

}  // namespace brimbo
