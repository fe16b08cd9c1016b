/*
 * Fills the panel of one skin from its catalogue record and the player's own data, which is null
 * for a skin not owned. Initialize redraws all parts, and OnUpgraded calls it again so that the
 * level, cards and price agree with the profile. Upgrade checks what it can locally, then leaves
 * the purchase to a backend step that reports how it ended. The same code serves templates with
 * different parts, hence the null checks on the optional fields.
 */
#include "screens/skins/skin_info_ui.h"

#include <fmt/core.h>

#include "engine/render/render_texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/skins/preview.h"
#include "screens/skins/shown_level.h"
#include "screens/skins/skin_cell.h"
#include "screens/skins/skin_ui.h"
#include "screens/skins/skin_upgrade.h"
#include "screens/skins/stat_sheet.h"
#include "screens/till.h"
#include "screens/widgets/card_bar.h"
#include "services/platform/platform_manager.h"

namespace brimbo {

void SkinInfoUI::Describe(Schema& schema) {
    schema.Field("level", &SkinInfoUI::_level)
        .Field("cardBar", &SkinInfoUI::_cardBar)
        .Field("statSheet", &SkinInfoUI::_statSheet)
        .Field("skillName", &SkinInfoUI::_skillName)
        .Field("command", &SkinInfoUI::_command)
        .Field("upgrade", &SkinInfoUI::_upgrade)
        .Field("upgradeCost", &SkinInfoUI::_upgradeCost)
        .Field("upgradeMax", &SkinInfoUI::_upgradeMax)
        .Field("name", &SkinInfoUI::_name)
        .Field("upgradeLock", &SkinInfoUI::_upgradeLock)
        .Field("preview", &SkinInfoUI::_preview)
        .Field("skillDescription", &SkinInfoUI::_skillDescription)
        .Field("skillDescriptionText", &SkinInfoUI::_skillDescriptionText)
        .Field("mountButton", &SkinInfoUI::_mountButton)
        .Field("mounted", &SkinInfoUI::_mounted)
        .Action("Upgrade", &SkinInfoUI::Upgrade)
        .Action("Mount", &SkinInfoUI::Mount)
        .Action("ShowDescription", &SkinInfoUI::ShowDescription)
        .Action("ShowStatsInfo", &SkinInfoUI::ShowStatsInfo)
        .Action("Close", &SkinInfoUI::Close);
}

void SkinInfoUI::Initialize(const Skin_Data* data, SkinUI* parent) {
    _data = data;
    _parent = parent;
    // Without a skin the panel keeps its old contents, but Upgrade does nothing, since _data is
    // null.
    if (!data) return;
    if (_name) _name->Key(data->_id);
    const UserSkinData* owned = UserManager::GetUserSkinData(data->_id);
    ShowLevel(owned);
    ShowUpgrade(owned);
    ShowSkill();
    ShowFigure();
    ShowMounted();
}

void SkinInfoUI::ShowLevel(const UserSkinData* owned) {
    // A locked skin shows the stats it would have at level 1.
    const int level = owned ? ShownLevel(*owned) : 1;
    _level->Text(owned ? fmt::format("LV{}", level) : "LOCKED");
    owned ? _cardBar->Show(owned) : _cardBar->Clear();
    _statSheet->Show(*_data, level);
}

void SkinInfoUI::ShowUpgrade(const UserSkinData* owned) {
    // No cards needed for a next level means that there is none.
    const bool atTop = owned && owned->GetNextCount() < 1;
    _isUpgradable = owned && owned->HasCardsForUpgrade();
    _upgrade->SetActive(_isUpgradable);
    _upgradeMax->SetActive(atTop);
    // The lock is for what remains: a skin not owned, or one short of cards, such as 4 of the 10
    // it needs.
    if (_upgradeLock) _upgradeLock->SetActive(!_isUpgradable && !atTop);
    // The price goes by the skin's own level, without the staff's bonus that ShowLevel includes.
    if (_isUpgradable) _upgradeCost->Text(std::to_string(DataManager::GetUpgradeCost(owned->_level)));
}

void SkinInfoUI::ShowSkill() {
    // The text keys are built from the skin's id, so each skin needs texts under these endings.
    _skillName->Key(_data->_id + "_skill_name");
    _command->Key(_data->_id + "_skill_command");
    if (_skillDescriptionText) _skillDescriptionText->Key(_data->_id + "_skill_info");
    // The description starts closed, also when the panel moves on to another skin.
    if (_skillDescription) _skillDescription->SetActive(false);
}

void SkinInfoUI::ShowFigure() {
    Preview::ChangeModel(_data->_id, false);
    // A template with a preview image gets the figure through the texture; one without it gives
    // the whole screen to the figure.
    Preview::SetFullScreen(!_preview);
    if (_preview) _preview->Source(Preview::GetTexture());
}

void SkinInfoUI::ShowMounted() {
    // A template that has the mount button must have _mounted too, since only the button is
    // checked.
    if (!_mountButton) return;
    // Either role counts, the player's own skin or the AI's.
    const bool mounted = _data->_id == UserManager::MySkinID() || _data->_id == UserManager::AISkinID();
    _mountButton->SetActive(!mounted);
    _mounted->SetActive(mounted);
}

void SkinInfoUI::Upgrade() {
    // The profile is read again, because cards or level may have changed since the panel was
    // drawn.
    const UserSkinData* owned = _data ? UserManager::GetUserSkinData(_data->_id) : nullptr;
    if (!owned) return;
    const int need = owned->GetNextCount();
    const int cost = DataManager::GetUpgradeCost(owned->_level);
    // The checks run from the top level to the cards to the coins, so a player who lacks both
    // cards and coins is told about the cards.
    if (need < 1) return PopupManager::OkPopUp("skin_upgrade_max");
    if (owned->_count < need) return PopupManager::OkPopUp("no_card");
    if (cost < 1 || !Till::CanPay({COIN_TYPE::DEFAULT, cost})) return;
    // The step and the callback share this outcome. Both outlive the call, so a local variable
    // would not do.
    const auto end = std::make_shared<UPGRADE_END>();
    BackendStep::Run(UpgradeStep(*owned, need, cost, end), [self = Ref(this), end] { self->OnUpgraded(*end); });
}

// A level that the other game bought is told in the staff's words, which fit it, and coins that it spent as any
// price out of reach. A skin that it moved to another level below the one meant only shows that level, with its
// price, for the player to decide on.
void SkinInfoUI::OnUpgraded(UPGRADE_END end) {
    if (end == UPGRADE_END::BOUGHT) PopupManager::OkPopUp("upgrade_success");
    if (end == UPGRADE_END::BOUGHT_ELSEWHERE) PopupManager::OkPopUp("staff_bought_elsewhere");
    if (end == UPGRADE_END::SHORT) PopupManager::OkPopUp("no_coin");
    // The panel is redrawn however the step ended, because the profile may have changed even when
    // nothing was bought here.
    Initialize(_data, _parent);
    // The cards in the window behind show the same level and card count, so those of this skin are
    // redrawn too.
    SkinCell::Refresh(_data);
    // Only a purchase made here is counted, not one that another game made.
    if (end == UPGRADE_END::BOUGHT) PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::SKIN_UPGRADE, _data->_id);
}

void SkinInfoUI::Mount() {
    // Outside the skins window there is no parent, and no slot to choose.
    if (_parent) _parent->ShowSlot();
}

void SkinInfoUI::ShowDescription() {
    if (_skillDescription) _skillDescription->SetActive(!_skillDescription->ActiveSelf());
}

void SkinInfoUI::ShowStatsInfo() {
    PopupManager::Open("Prefab/UI/StatsUI");
}

void SkinInfoUI::Close() {
    ResourceManager::Release(&Object());
}

}  // namespace brimbo
