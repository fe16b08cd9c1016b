/*
 * Registers the staff window and its upgrade cell under the names of their classes.
 */
#include "screens/staff/install.h"

#include "engine/scene/schema.h"
#include "screens/staff/upgrade_cell.h"
#include "screens/staff/upgrade_ui.h"

namespace brimbo {

void InstallStaff() {
    RegisterComponent<UpgradeCell>("UpgradeCell");
    RegisterComponent<UpgradeUI>("UpgradeUI");
}

}  // namespace brimbo
