#pragma once

#include "engine/scene/scenes.h"
#include "foundation/manager.h"
#include "foundation/shared_types.h"

namespace brimbo {

/// The stack of open windows, the two message popups and the loading overlay. To close a window it is enough to hide
/// or release it: the stack catches up in the next frame.
class PopupManager : public Manager<PopupManager> {
public:
    /// For ShopOpen, which takes any other number for the skins too.
    static constexpr int COIN_TAB = 0;
    static constexpr int GEM_TAB = 1;
    static constexpr int SKIN_TAB = 2;

    static void Initialize();

    /// Puts a window that was just shown on top of the others.
    static void Popup(SceneObject* ui);
    /// Takes a window from its pool and puts it on top. Null when the path does not load.
    static SceneObject* Open(std::string_view path);
    /// The same, for a window with more to be told: `Open<LeagueUI>("Prefab/UI/LeagueUI")->Initialize()`.
    template <class Window>
    static Ref<Window> Open(std::string_view path) {
        const SceneObject* window = Open(path);
        return window ? window->Get<Window>() : nullptr;
    }

    /// `msg` is a text key or a finished text. The callback hears true for OK and false for any other way out.
    static void OkPopUp(std::string_view msg, PopupCallback callback = {});
    static void OkCancelPopUp(std::string_view msg, PopupCallback callback = {});

    /// The open window that the back key would reach; null when there is none.
    static SceneObject* Top();
    /// The back key. False when nothing here wants it, and the scene should ask whether to leave.
    static bool Back();
    /// Closes every window. One that their callbacks open meanwhile stays open.
    static void ResetAll();
    /// True while ResetAll closes them: a callback can tell that the player did not answer.
    static bool IsResetting() { return _resetting; }
    /// Includes the windows closed since the last frame.
    static int GetCount() { return static_cast<int>(_popupList.size()); }

    /// The overlay does not count: one Disable undoes any number of Enables.
    static void EnableLoadingUI();
    static void DisableLoadingUI();
    static bool IsLoading() { return _loadingUI && _loadingUI->ActiveInHierarchy(); }

    static void ShopOpen(int tab);
    /// Raised by ShopOpen, for the analytics.
    static Signal<>& ShopOpened();

private:
    static constexpr int FIRST_SORT_INDEX = 1000;

    void OnUpdate() override;
    static void ShowMessage(std::string_view path, std::string_view msg, PopupCallback callback);
    /// Shows a window that is made once, on first use, and kept under the manager.
    static SceneObject& ShowKept(Ref<SceneObject>& window, std::string_view path);
    /// As a scene is left: the windows that a pool lent, and that stand on their own in it, go back to their pools
    /// rather than down with the scene. Their callbacks hear nothing, as when the scene took them.
    static void ReturnWindows();

    static inline Ref<SceneObject> _fadeUI;  ///< No screen fades yet, so it stays empty.
    static inline Ref<SceneObject> _loadingUI;
    static inline Ref<SceneObject> _shopUI;
    /// Bottom first.
    static inline std::vector<Ref<SceneObject>> _popupList;
    static inline int _lastSortIndex = FIRST_SORT_INDEX;
    static inline bool _resetting = false;

    Subscription _leaving = Scenes::Leaving().Connect(ReturnWindows);
};

}  // namespace brimbo
