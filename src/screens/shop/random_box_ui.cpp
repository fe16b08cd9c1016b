/*
 * Shows a list of rewards as cells that appear one after another in a popup. Show opens the popup,
 * hands it the list through Initialize and then adds a cell for each reward. The popup keeps track
 * of its cells in _boxList, and gives them back both when it is filled anew and when it closes. It
 * books nothing itself.
 */
#include "screens/shop/random_box_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/tween.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "screens/shop/box_cell.h"

namespace brimbo {
namespace {

constexpr float SECONDS_BETWEEN_CELLS = 0.16f;

}  // namespace

void RandomBoxUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("title", &RandomBoxUI::_title)
        .Field("list", &RandomBoxUI::_list)
        .Field("okButton", &RandomBoxUI::_okButton)
        .Field("adsButton", &RandomBoxUI::_adsButton)
        .Field("closeButton", &RandomBoxUI::_closeButton);
}

void RandomBoxUI::Show(std::string_view title, const std::vector<RewardData>& list, bool ads, PopupCallback callback) {
    RandomBoxUI* popup = PopupManager::Open("Prefab/UI/RandomBoxUI")->Get<RandomBoxUI>();
    popup->Initialize(title, std::move(callback), ads, list);
    // Must follow Initialize, which releases the cells that the popup holds. The loop runs over
    // the popup's own list, as the caller's was copied.
    for (const RewardData& reward : popup->_rewardList) popup->AddItem(reward._skinID, reward._count);
}

void RandomBoxUI::Initialize(std::string_view title, PopupCallback callback, bool ads,
                             std::vector<RewardData> rewardList) {
    _callback = std::move(callback);
    _rewardList = std::move(rewardList);
    _ads = ads;
    _title->Key(title);
    ReleaseCells();
    // With ads the player gets the video button and a way to decline it, without ads a plain OK.
    _okButton->SetActive(!_ads);
    _adsButton->SetActive(_ads);
    _closeButton->SetActive(_ads);
}

void RandomBoxUI::AddItem(const std::string& id, int count) {
    SceneObject& cell = *ResourceManager::Load("Prefab/UI/BoxCell", _list);
    _boxList.emplace_back(cell.Get<BoxCell>())->Initialize(id, count);
    // The new cell is already counted, so the first one waits 0.16 seconds and the third 0.48.
    cell.Get<Tween>()->Delay(static_cast<float>(_boxList.size()) * SECONDS_BETWEEN_CELLS);
}

void RandomBoxUI::ReleaseCells() {
    // The list is emptied before the first release, so a second call finds nothing to give back
    // twice.
    for (const BoxCell* cell : std::exchange(_boxList, {})) ResourceManager::Release(&cell->Object());
}

void RandomBoxUI::Close() {
    // Taken out before it is called, so closing again does not answer twice. An empty callback is
    // skipped.
    if (const PopupCallback callback = std::exchange(_callback, {})) callback(false);
    // Left in a hidden popup they would count as free, and another popup could take them from under this one.
    ReleaseCells();
    PopupCommonUI::Close();
}

}  // namespace brimbo
