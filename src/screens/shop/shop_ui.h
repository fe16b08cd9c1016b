#pragma once

#include <string>
#include <vector>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/popups/shop_window.h"
#include "foundation/tables/records.h"
#include "screens/shop/shop_countdown.h"
#include "services/server_manager.h"

namespace brimbo {

class Image;

/// The shop: coin packs, the day's free gems, and the day's offers beside the boxes. PopupManager::ShopOpen shows it.
class ShopUI : public PopupCommonUI, public ShopWindow {
public:
    static void Describe(Schema& schema);

    void Initialize() override;
    void CoinTab() override;
    void GemTab() override;
    void SkinTab() override;
    /// Redraws the coin tab if that is showing, and otherwise goes to the skins.
    static void ResetList();
    void Back() override;
    void Close() override;

    /// Starts a new shop day if the server's time has reached one.
    void RefreshShopData();
    void SaveShopData();

    /// Buys that box, opens it and shows what was inside.
    void BoxOpen(const std::string& type);
    /// Books the list for `cost` gems under the loading overlay, offering to retry until it succeeds.
    static void SaveBoxReward(std::vector<RewardData> list, int cost, ServerCallback callback);
    /// The popup of rewards that are already booked. `title` is a text key; `callback` runs when it closes.
    static void ShowBoxReward(std::string_view title, const std::vector<RewardData>& list, bool ad,
                              PopupCallback callback);
    /// The box's opening, then ShowBoxReward. An empty title stands for the box's name.
    void ShowBoxEffect(const Box_Data& boxData, std::string title, std::vector<RewardData> list, bool ad,
                       PopupCallback callback);

    static inline Ref<ShopUI> _instance;

private:
    struct Tab {
        Ref<SceneObject> page;
        Ref<SceneObject> root;      ///< The parent of its cells.
        Ref<SceneObject> selected;  ///< The look of its button while it shows.
    };

    static void DescribeTab(Schema& schema, const std::string& name, Tab ShopUI::*tab);

    void OnCreate() override { _instance = this; }
    void OnUpdate() override;
    void ShowTab(const Tab& shown);
    void AskServerTime();
    void ShowBoxStage(bool shown);

    Tab _coinTab;
    Tab _gemTab;
    Tab _skinTab;
    std::vector<Ref<SceneObject>> _skinCellList;
    /// Everything that the box's opening hides.
    Ref<SceneObject> _body;
    Ref<SceneObject> _boxOpenPreviewRoot;
    Ref<Image> _boxOpenPreview;

    Ref<Label> _confirmRefreshTime;
    ShopCountdown _countdown;
    /// A new day is being applied and saved.
    bool _isRefresh = false;
    /// The game time before which the server is not asked for its time again.
    double _nextTimeRequest = 0;
};

}  // namespace brimbo
