#pragma once

#include <string>
#include <vector>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/popups/shop_window.h"
#include "foundation/tables/records.h"
#include "services/server_manager.h"

namespace brimbo {

class Image;
class Label;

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
    void OnCreate() override { _instance = this; }
    void OnUpdate() override;
    void ShowTab(const SceneObject* page);
    void ShowOffers();
    void AskServerTime();
    void ShowBoxStage(bool shown);

    // Each tab has its page, the parent of its cells, and the look of its button while it shows.
    Ref<SceneObject> _coinTab;
    Ref<SceneObject> _coinRoot;
    Ref<SceneObject> _coinSelected;
    Ref<SceneObject> _gemTab;
    Ref<SceneObject> _gemRoot;
    Ref<SceneObject> _gemSelected;
    Ref<SceneObject> _skinTab;
    Ref<SceneObject> _skinRoot;
    Ref<SceneObject> _skinSelected;
    std::vector<Ref<SceneObject>> _skinCellList;

    Ref<Label> _worldBoxCost;
    Ref<Label> _superBoxCost;
    /// Everything that the box's opening hides.
    Ref<SceneObject> _body;
    Ref<SceneObject> _boxOpenPreviewRoot;
    Ref<Image> _boxOpenPreview;

    Ref<Label> _confirmRefreshTime;
    /// A new day is being applied and saved.
    bool _isRefresh = false;
    /// The game time before which the server is not asked for its time again.
    double _nextTimeRequest = 0;
};

}  // namespace brimbo
