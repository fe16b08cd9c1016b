/*
 * Sends the purchase and sorts the result three ways: saved or failed is answered at once, while a
 * refusal first reads the inventory again, so that the end is judged by the level that the account
 * now has.
 */
#include "screens/skins/skin_upgrade.h"

#include "foundation/profile/user_manager.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

using Answer = BackendStep::Answer;

// The level is tested before the kind of refusal: if level 5 was meant and the skin now reads 6,
// it was bought elsewhere, even when the refusal was for coins.
UPGRADE_END EndOnRead(SAVE_RESULT refusal, const std::string& id, int meant) {
    const UserSkinData* fresh = UserManager::GetUserSkinData(id);
    if (fresh && fresh->_level >= meant) return UPGRADE_END::BOUGHT_ELSEWHERE;
    return refusal == SAVE_RESULT::SHORT ? UPGRADE_END::SHORT : UPGRADE_END::CHANGED;
}

void Reread(SAVE_RESULT refusal, const std::string& id, int meant, const std::shared_ptr<UPGRADE_END>& end,
            const Answer& answer) {
    ServerManager::GetInventory([refusal, id, meant, end, answer](bool read) {
        // A failed read decides nothing, so `end` counts only after a successful answer.
        if (!read) return answer(false);
        *end = EndOnRead(refusal, id, meant);
        answer(true);
    });
}

bool IsRefusal(SAVE_RESULT result) {
    return result == SAVE_RESULT::CHANGED || result == SAVE_RESULT::SHORT;
}

}  // namespace

BackendStep::Request UpgradeStep(const UserSkinData& skin, int need, int cost, std::shared_ptr<UPGRADE_END> end) {
    // The id and level are copied because reading the inventory replaces the record that `skin`
    // refers to.
    return [id = skin._id, level = skin._level, need, cost, end](const Answer& answer) {
        *end = UPGRADE_END::BOUGHT;
        ServerManager::UpgradeItem(id, need, cost, level, [id, level, end, answer](SAVE_RESULT result) {
            if (!IsRefusal(result)) return answer(result == SAVE_RESULT::SAVED);
            Reread(result, id, level + 1, end, answer);
        });
    };
}

}  // namespace brimbo
