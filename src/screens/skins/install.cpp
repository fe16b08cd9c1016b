/*
 * Registers the component types of the skins screens, so that they can be found by name.
 */
#include "screens/skins/install.h"

#include "engine/scene/schema.h"
#include "screens/skins/get_skin_ui.h"
#include "screens/skins/preview.h"
#include "screens/skins/skin_cell.h"
#include "screens/skins/skin_info_ui.h"
#include "screens/skins/skin_slot_ui.h"
#include "screens/skins/skin_ui.h"
#include "screens/skins/stat_sheet.h"

namespace brimbo {

// Each type is registered under its own class name. A type left out here would not be known to the
// registry by this call.
void InstallSkins() {
    RegisterComponent<GetSkinUI>("GetSkinUI");
    RegisterComponent<Preview>("Preview");
    RegisterComponent<SkinCell>("SkinCell");
    RegisterComponent<SkinInfoUI>("SkinInfoUI");
    RegisterComponent<SkinSlotUI>("SkinSlotUI");
    RegisterComponent<SkinUI>("SkinUI");
    RegisterComponent<StatSheet>("StatSheet");
}

}  // namespace brimbo
