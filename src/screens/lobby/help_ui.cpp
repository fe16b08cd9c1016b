/*
 * Opens the help page, fills in the skill of the player's current skin and stores the choice not
 * to see the page again. The skill's texts are looked up at each showing, so a change of skin is
 * picked up.
 */
#include "screens/lobby/help_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void HelpUI::Describe(Schema& schema) {
    schema.Field("checkBox", &HelpUI::_checkBox)
        .Field("toggle", &HelpUI::_toggle)
        .Field("skillName", &HelpUI::_skillName)
        .Field("skillCommand", &HelpUI::_skillCommand)
        .Action("Close", &HelpUI::Close);
}

HelpUI& HelpUI::Open(bool withCheckBox) {
    HelpUI& help = *PopupManager::Open<HelpUI>("Prefab/UI/HelpUI");
    help.CheckBoxSetActive(withCheckBox);
    return help;
}

void HelpUI::OnCreate() {
    // The toggle means "don't show", the option "show", hence the negation. The subscription is
    // kept in _changes.
    _changes = _toggle->Changed().Connect([](bool dontShow) { OptionManager::EnableHelp(!dontShow); });
}

// No button is the skill's own: each skin has its way of playing it.
void HelpUI::OnShow() {
    const std::string& skin = UserManager::MySkinID();
    // The skill's name is looked up first and then inserted into the sentence.
    _skillName->Text(StringManager::GetString("help_own_skill", StringManager::GetString(skin + "_skill_name")));
    _skillCommand->Key(skin + "_skill_command");
}

void HelpUI::CheckBoxSetActive(bool value) {
    _checkBox->SetActive(value);
}

void HelpUI::Close() {
    SoundManager::ButtonClickSound();
    // This is a plain Component with no popup base class to close it, so it releases its own
    // object, as the last step.
    ResourceManager::Release(&Object());
}

}  // namespace brimbo
