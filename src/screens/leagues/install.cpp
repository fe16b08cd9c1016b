/*
 * Registers the components of the three league windows, each under its class name, from a single
 * call.
 */
#include "screens/leagues/install.h"

#include "engine/scene/schema.h"
#include "screens/leagues/league_info_ui.h"
#include "screens/leagues/league_result_ui.h"
#include "screens/leagues/league_ui.h"

namespace brimbo {

void InstallLeagues() {
    RegisterComponent<LeagueInfoUI>("LeagueInfoUI");
    RegisterComponent<LeagueResultUI>("LeagueResultUI");
    RegisterComponent<LeagueUI>("LeagueUI");
}

}  // namespace brimbo
