/*
 * Adds the staff's bonus to a skin's own level.
 */
#include "screens/skins/shown_level.h"

#include "base/math.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"

namespace brimbo {

int ShownLevel(const UserSkinData& skin) {
    const StaffAttributeData* camp = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::SKIN_LEVEL);
    // The value is rounded before it is multiplied: 1.4 at staff level 5 adds 5 levels, not 7.
    return skin._level + (camp ? UserManager::GetStaffLevel(camp->_type) * RoundToInt(camp->_upValue) : 0);
}

}  // namespace brimbo
