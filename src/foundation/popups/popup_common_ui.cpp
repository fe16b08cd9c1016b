/*
 * Binds a window's two ways out to named actions, and closes it by releasing its object through
 * ResourceManager.
 */
#include "foundation/popups/popup_common_ui.h"

#include "engine/scene/schema.h"
#include "foundation/resources/resource_manager.h"

namespace brimbo {

void PopupCommonUI::Describe(Schema& schema) {
    schema.Action("Back", &PopupCommonUI::Back).Action("Close", &PopupCommonUI::Close);
}

void PopupCommonUI::Close() {
    ResourceManager::Release(&Object());
}

}  // namespace brimbo
