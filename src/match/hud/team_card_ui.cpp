/*
 * Fills the same card from either of two sources: ShowSide reads the players on the pitch, and
 * ShowProfile the local user's own pair. Both end in Member::Show, which draws one portrait and
 * one level.
 */
#include "match/hud/team_card_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/string_manager.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

int LevelInPlay(const std::string& skinID) {
    const UserSkinData* skin = UserManager::GetUserSkinData(skinID);
    // A skin without a record counts at the default level of UserSkinData, and the staff level is
    // added either way: a skin at 3 with a staff level of 2 gives 5.
    return (skin ? skin->_level : UserSkinData{}._level) + UserManager::GetStaffLevel(STAFF_ATTRIBUTE::SKIN_LEVEL);
}

}  // namespace

void TeamCardUI::Describe(Schema& schema) {
    schema.Field("teamName", &TeamCardUI::_teamName)
        .Field("playerImg", &TeamCardUI::_player, &Member::_img)
        .Field("playerLv", &TeamCardUI::_player, &Member::_lv)
        .Field("aiImg", &TeamCardUI::_ai, &Member::_img)
        .Field("aiLv", &TeamCardUI::_ai, &Member::_lv);
}

void TeamCardUI::ShowSide(TEAM_TYPE team) {
    for (const Player* player : ObjectManager::GetPlayerList()) {
        if (player->Team() != team) continue;
        // The main character names the side. When nobody on the pitch belongs to the side, the
        // card stays as it was.
        if (player->Main()) _teamName->PlainText(player->Nickname());
        (player->Main() ? _player : _ai).Show(player->SkinID(), player->Level());
    }
}

void TeamCardUI::ShowProfile() {
    _teamName->PlainText(UserManager::GetNickName());
    _player.Show(UserManager::MySkinID(), LevelInPlay(UserManager::MySkinID()));
    _ai.Show(UserManager::AISkinID(), LevelInPlay(UserManager::AISkinID()));
}

void TeamCardUI::Member::Show(const std::string& skinID, int level) const {
    _img->Source(ResourceManager::LoadSprite("Raw/UI/Icon/Character/icon_skin_" + skinID));
    _lv->Text(StringManager::GetString("matching_level", level));
}

}  // namespace brimbo
