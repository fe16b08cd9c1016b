#include "screens/skins/skin_upgrade.h"

#include "foundation/profile/user_manager.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

using Answer = BackendStep::Answer;

void Reread(const std::string& id, int meant, const std::shared_ptr<UPGRADE_END>& end, const Answer& answer) {
    ServerManager::GetInventory([id, meant, end, answer](bool read) {
        if (!read) return answer(false);
        const UserSkinData* fresh = UserManager::GetUserSkinData(id);
        *end = fresh && fresh->_level >= meant ? UPGRADE_END::BOUGHT_ELSEWHERE : UPGRADE_END::CHANGED;
        answer(true);
    });
}

}  // namespace

BackendStep::Request UpgradeStep(const UserSkinData& skin, int need, int cost, std::shared_ptr<UPGRADE_END> end) {
    return [id = skin._id, level = skin._level, need, cost, end](const Answer& answer) {
        *end = UPGRADE_END::BOUGHT;
        ServerManager::UpgradeItem(id, need, cost, level, [id, level, end, answer](SAVE_RESULT result) {
            if (result != SAVE_RESULT::CHANGED) return answer(result == SAVE_RESULT::SAVED);
            Reread(id, level + 1, end, answer);
        });
    };
}

}  // namespace brimbo
