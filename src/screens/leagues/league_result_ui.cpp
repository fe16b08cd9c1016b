/*
 * Shows one of three badges for the match points and offers a point back for a video. Rollback
 * changes the points in the profile, and SaveData then stores them and closes the window.
 */
#include "screens/leagues/league_result_ui.h"

#include "engine/scene/schema.h"
#include "foundation/popups/backend_step.h"
#include "foundation/profile/user_manager.h"
#include "services/platform/platform_manager.h"
#include "services/requests.h"

namespace brimbo {

void LeagueResultUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("bronzeLeague", &LeagueResultUI::_bronzeLeague)
        .Field("silverLeague", &LeagueResultUI::_silverLeague)
        .Field("goldLeague", &LeagueResultUI::_goldLeague)
        .Action("Rollback", &LeagueResultUI::Rollback);
}

void LeagueResultUI::Initialize() {
    // The badge changes every ten points, which is not where the leagues open.
    constexpr int POINTS_TO_A_BADGE = 10;
    // Integer division: 7 points give band 0 and bronze, 14 give 1 and silver, 25 give 2 and gold,
    // as does anything higher.
    const int band = UserManager::_matchPoint / POINTS_TO_A_BADGE;
    _bronzeLeague->SetActive(band == 0);
    _silverLeague->SetActive(band == 1);
    _goldLeague->SetActive(band != 0 && band != 1);
}

void LeagueResultUI::Rollback() {
    BackendStep::RunOnce(PlatformManager::ShowRewardAds, [self = Ref(this)](bool watched) {
        if (!watched) return;
        // At the maximum the point is lost to the clamp, but the save still runs.
        UserManager::_matchPoint = std::clamp(UserManager::_matchPoint + 1, 0, UserManager::MAX_MATCH_POINT);
        self->SaveData();
    });
}

void LeagueResultUI::SaveData() {
    const auto close = [self = Ref(this)] { self->Close(); };
    // Passed for both of the step's outcomes, so that either one closes the window.
    BackendStep::Run(Requests::Save({.league = true, .etc = true}), close, close);
}

}  // namespace brimbo
