#include "screens/lobby/help_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"

namespace brimbo {

void HelpUI::Describe(Schema& schema) {
    schema.Field("checkBox", &HelpUI::_checkBox).Field("toggle", &HelpUI::_toggle).Action("Close", &HelpUI::Close);
}

HelpUI& HelpUI::Open(bool withCheckBox) {
    HelpUI& help = *PopupManager::Open<HelpUI>("Prefab/UI/HelpUI");
    help.CheckBoxSetActive(withCheckBox);
    return help;
}

void HelpUI::OnCreate() {
    _changes = _toggle->Changed().Connect([](bool dontShow) { OptionManager::EnableHelp(!dontShow); });
}

void HelpUI::CheckBoxSetActive(bool value) {
    _checkBox->SetActive(value);
}

void HelpUI::Close() {
    SoundManager::ButtonClickSound();
    ResourceManager::Release(&Object());
}

}  // namespace brimbo
