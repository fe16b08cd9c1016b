/*
 * Fills the celebration picker with what the player has mounted, and plays the one that is chosen.
 * Initialize must run before Selected, as both look up the slots in _dic.
 */
#include "match/hud/celebration_select_ui.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/util/util.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {

void CelebrationSelectUI::Describe(Schema& schema) {
    schema.Field("celebrations", &CelebrationSelectUI::_celebrations)
        .Action("Selected", &CelebrationSelectUI::Selected);
}

void CelebrationSelectUI::Initialize() {
    _dic = UserManager::GetKeyDic({.celebration = true});
    // Slots count from 1, so the first button reads the key "celeb1".
    for (int slot = 1; SceneObject * button : _celebrations) {
        const int id = MountedIn(std::to_string(slot++));
        button->SetActive(id != 0);
        // An id without table data leaves the button visible with the icon it had.
        if (const CelebrationData* data = DataManager::GetCelebration(id)) {
            const Sprite icon = ResourceManager::LoadSprite("Raw/UI/Icon/Celebration/icon_" + data->_name);
            button->GetInChildren<Image>()->Source(icon);
        }
    }
}

void CelebrationSelectUI::Selected(const std::string& id) {
    if (const int celebration = MountedIn(id)) {
        ObjectManager::GetPlayer()->CelebrateWithTeam(celebration);
    } else {
        Log::Error("Celebration ID is zero");
    }
    // The picker closes even when the slot was empty.
    Object().SetActive(false);
}

int CelebrationSelectUI::MountedIn(const std::string& slot) const {
    const auto entry = _dic.find("celeb" + slot);
    // An absent slot gives 0, which both callers treat as nothing mounted.
    return entry == _dic.end() ? 0 : Util::ToInt(entry->second);
}

}  // namespace brimbo
