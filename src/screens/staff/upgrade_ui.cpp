/*
 * Builds the staff list once, in OnStart, and afterwards only redraws it. Each group gets a band,
 * and each attribute a cell that stays bound to its table row, so Initialize can refresh the
 * window without loading or binding anything again.
 */
#include "screens/staff/upgrade_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/staff/upgrade_cell.h"
#include "services/server_manager.h"

namespace brimbo {

void UpgradeUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("listParent", &UpgradeUI::_listParent);
}

// Another game on the account may have bought levels that a purchase here has just read of.
void UpgradeUI::OnCreate() {
    _instance = this;
    _dataRead = ServerManager::DataRead().Connect([this] {
        // A hidden window is skipped, as nobody sees its cells.
        if (IsShown()) Initialize();
    });
}

void UpgradeUI::OnStart() {
    for (const StaffData& group : DataManager::GetStaffList()) AddGroup(group);
}

void UpgradeUI::Initialize() {
    // The cells are found through the bands, so no separate list has to be kept in step.
    for (UpgradeCell* cell : _listParent->GetAllInChildren<UpgradeCell>()) cell->Redraw();
}

void UpgradeUI::AddGroup(const StaffData& group) {
    SceneObject& band = *ResourceManager::Load("Prefab/UI/UpgradeSub", _listParent);
    band.GetInChildren<Label>()->Key("staff_name_" + group._name);
    band.GetInChildren<Image>()->Source("Raw/UI/Icon/Staff/" + group._name);
    for (const StaffAttributeData& attribute : group._attributeList) {
        // An attribute whose top level is 0 has nothing to sell and gets no cell.
        if (attribute._maxLevel == 0) continue;
        ResourceManager::Load("Prefab/UI/UpgradeCell", &band)->Get<UpgradeCell>()->Initialize(attribute);
    }
}

}  // namespace brimbo
