/*
 * Shows the leagues with their fees, rewards and locks, and starts the match that is chosen.
 * OnStart looks up the fee rows once, and Initialize refreshes what depends on the player's
 * points. StartGame then compares the coins with the chosen row and goes on to Enter, to the video
 * offer or to a refusal. No coins are deducted here.
 */
#include "screens/leagues/league_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "screens/lobby_link.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

// In the order of MATCH_LEAGUE's values, because IndexOf turns a league straight into a place in
// _costValue.
constexpr std::string_view FEE_ROWS[] = {"bronze_fee", "silver_fee", "gold_fee"};
/// What is left of the bar at no points, so that it still reads as one.
constexpr float EMPTY_BAR = 0.01f;

size_t IndexOf(MATCH_LEAGUE league) {
    return static_cast<size_t>(league);
}

}  // namespace

void LeagueUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("cost", &LeagueUI::_cost)
        .Field("reward", &LeagueUI::_reward)
        .Field("lock", &LeagueUI::_lock)
        .Field("progress", &LeagueUI::_progress)
        .Field("point", &LeagueUI::_point)
        .Action("StartGame", &LeagueUI::StartGame);
}

void LeagueUI::OnStart() {
    for (size_t i = 0; i < _costValue.size(); ++i) {
        // Keeps a pointer to the table's row, which must stay in place as long as this window may
        // use it. The row's value is the fee and its maximum the reward.
        _costValue[i] = &DataManager::GetEtcData(FEE_ROWS[i]);
        const int fee = _costValue[i]->GetIntValue();
        _cost.at(i)->Text(fee != 0 ? std::to_string(fee) : StringManager::GetString("free_entrance"));
        _reward.at(i)->Text(std::to_string(_costValue[i]->GetIntMax()));
    }
}

void LeagueUI::Initialize() {
    const int points = UserManager::_matchPoint;
    // The cast keeps the division from being done in integers, where everything below the maximum
    // would come to 0. Half the maximum scales the bar to 0.5.
    _progress->LocalScale({points == 0 ? EMPTY_BAR : static_cast<float>(points) / UserManager::MAX_MATCH_POINT, 1, 1});
    // The comparison is strict, so reaching the exact number of points opens the league.
    _lock.at(IndexOf(MATCH_LEAGUE::HIGH))->SetActive(points < UserManager::HIGH_LEAGUE_POINT);
    _lock.at(IndexOf(MATCH_LEAGUE::BEST))->SetActive(points < UserManager::BEST_LEAGUE_POINT);
    _point->Text(StringManager::GetString("league_point", points));
}

void LeagueUI::StartGame(int index) {
    const auto league = static_cast<MATCH_LEAGUE>(index);
    // Tested first, as a friend's room has no fee row to look up. Clearing _matchFee drops the fee
    // that an earlier Enter may have left.
    if (league == MATCH_LEAGUE::FRIEND) {
        UserManager::_matchFee = nullptr;
        PopupManager::Open("Prefab/UI/PrivateMatchUI");
    } else if (UserManager::GetCoin(COIN_TYPE::DEFAULT) >= _costValue.at(index)->GetIntValue()) {
        Enter(league);
    } else if (league == MATCH_LEAGUE::NORMAL) {
        OfferVideoForFee();
    } else {
        PopupManager::OkPopUp("no_coin");
    }
}

// So that a player with no coins left can always play, and win some.
void LeagueUI::OfferVideoForFee() {
    const auto enterIfWatched = [self = Ref(this)](bool watched) {
        if (!watched) return;
        PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::ADS_FEE);
        // Noted before Enter, which still sets the usual fee row, so the flag is what tells this
        // match from a paid one.
        UserManager::_matchAds = true;
        self->Enter(MATCH_LEAGUE::NORMAL);
    };
    PopupManager::OkCancelPopUp("no_coin_adplay", [enterIfWatched](bool ok) {
        if (ok) BackendStep::RunOnce(PlatformManager::ShowRewardAds, enterIfWatched);
    });
}

void LeagueUI::Enter(MATCH_LEAGUE league) {
    // Unchecked indexing: the league must be one of the three with a fee.
    UserManager::_matchFee = _costValue[IndexOf(league)];
    Close();
    LobbyLink::StartMatch(league);
}

}  // namespace brimbo
