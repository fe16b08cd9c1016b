/*
 * Draws the day's video rewards as a ladder of cells and marks the one that comes next. The cells
 * are rebuilt at every showing from the table and MainUI's count of videos.
 */
#include "screens/lobby/ad_info_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/main_ui.h"

namespace brimbo {
namespace {

/// A full day climbs them twice.
constexpr int RUNGS = 9;

}  // namespace

void AdInfoCell::Describe(Schema& schema) {
    schema.Field("index", &AdInfoCell::_index).Field("reward", &AdInfoCell::_reward).Field("now", &AdInfoCell::_now);
}

void AdInfoCell::Initialize(int index, int reward, bool now) {
    _index->Text(std::to_string(index + 1));
    _reward->Text(std::to_string(reward));
    _now->SetActive(now);
}

void AdInfoUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("list", &AdInfoUI::_list);
}

void AdInfoUI::OnShow() {
    // The list is emptied as it is taken, so no released cell stays in it.
    for (SceneObject* cell : std::exchange(_cellList, {})) ResourceManager::Release(cell);
    const int watched = MainUI::_adViewCount;
    // Ends early at the first reward below 1.
    for (int index = 0; index < RUNGS && DataManager::GetAdReward(index) >= 1; ++index) {
        // With 11 videos watched and the limit not reached, 11 % 9 = 2 marks the third cell. At
        // the limit none is marked.
        const bool now = watched < MainUI::MAX_AD_COUNT && index == watched % RUNGS;
        _cellList.emplace_back(ResourceManager::Load("Prefab/UI/AdInfoCell", _list));
        _cellList.back()->Get<AdInfoCell>()->Initialize(index, DataManager::GetAdReward(index), now);
    }
}

}  // namespace brimbo
