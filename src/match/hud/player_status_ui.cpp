/*
 * Shows the bars only under a character for which both IsHuman() and IsMine() hold, sizes them
 * each frame, and hides them when the match ends.
 */
#include "match/hud/player_status_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"

namespace brimbo {

void PlayerStatusUI::Describe(Schema& schema) {
    schema.Field("hpBar", &PlayerStatusUI::_hpBar).Field("staminaBar", &PlayerStatusUI::_staminaBar);
}

void PlayerStatusUI::OnStart() {
    const Player* player = Object().GetInParent<Player>();
    // Having no Player above it in the tree hides the bars as well.
    Object().SetActive(player && player->IsHuman() && player->IsMine());
}

void PlayerStatusUI::OnUpdate() {
    if (PlayManager::GetGameOver()) return Object().SetActive(false);
    _hpBar->Object().LocalScale(_hp);
    _staminaBar->Object().LocalScale(_stamina);
}

}  // namespace brimbo
