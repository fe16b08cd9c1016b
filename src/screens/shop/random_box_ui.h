#pragma once

#include <vector>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/tables/records.h"

namespace brimbo {

class BoxCell;
class Label;

/// Deals out rewards that are already booked, one card after another.
class RandomBoxUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// Opens the popup with a cell for each reward.
    static void Show(std::string_view title, const std::vector<RewardData>& list, bool ads, PopupCallback callback);

    /// `title` is a text key. `callback` hears false when the popup closes.
    void Initialize(std::string_view title, PopupCallback callback, bool ads, std::vector<RewardData> rewardList);
    /// An empty id is coins.
    void AddItem(const std::string& id, int count);
    void Close() override;

private:
    void ReleaseCells();

    Ref<Label> _title;
    Ref<SceneObject> _list;
    Ref<SceneObject> _okButton;
    Ref<SceneObject> _adsButton;
    Ref<SceneObject> _closeButton;
    std::vector<Ref<BoxCell>> _boxList;
    std::vector<RewardData> _rewardList;
    PopupCallback _callback;
    bool _ads = false;
};

}  // namespace brimbo
