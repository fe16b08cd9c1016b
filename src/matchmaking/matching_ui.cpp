/*
 * Fills the home and away cards and starts the countdown from 3 whenever the panel is shown; the
 * header's OnUpdate then advances it.
 */
#include "matchmaking/matching_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "match/hud/team_card_ui.h"

namespace brimbo {

void MatchingUI::Describe(Schema& schema) {
    schema.Field("countText", &MatchingUI::_countText)
        .Field("home", &MatchingUI::_home)
        .Field("away", &MatchingUI::_away);
}

void MatchingUI::OnShow() {
    _count.Start(MAX_COUNT, *_countText);
    _home->ShowSide(TEAM_TYPE::HOME);
    _away->ShowSide(TEAM_TYPE::AWAY);
}

}  // namespace brimbo
