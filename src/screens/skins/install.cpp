#include "screens/skins/install.h"

#include "engine/scene/schema.h"
#include "screens/skins/card_bar.h"
#include "screens/skins/get_skin_ui.h"
#include "screens/skins/preview.h"
#include "screens/skins/preview_model.h"
#include "screens/skins/skin_cell.h"
#include "screens/skins/skin_icon.h"
#include "screens/skins/skin_info_ui.h"
#include "screens/skins/skin_slot_ui.h"
#include "screens/skins/skin_ui.h"
#include "screens/skins/stat_sheet.h"

namespace brimbo {

void InstallSkins() {
    RegisterComponent<CardBar>("CardBar");
    RegisterComponent<GetSkinUI>("GetSkinUI");
    RegisterComponent<Preview>("Preview");
    RegisterComponent<PreviewModel>("PreviewModel");
    RegisterComponent<SkinCell>("SkinCell");
    RegisterComponent<SkinIcon>("SkinIcon");
    RegisterComponent<SkinInfoUI>("SkinInfoUI");
    RegisterComponent<SkinSlotUI>("SkinSlotUI");
    RegisterComponent<SkinUI>("SkinUI");
    RegisterComponent<StatSheet>("StatSheet");
}

}  // namespace brimbo
