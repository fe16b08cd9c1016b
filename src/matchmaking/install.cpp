/*
 * Ties three window classes to text names in the component registry, each string being the same as
 * its class name.
 */
#include "matchmaking/install.h"

#include "engine/scene/schema.h"
#include "matchmaking/matching_ui.h"
#include "matchmaking/private_match_ui.h"
#include "matchmaking/start_loading_ui.h"

namespace brimbo {

void InstallMatchmaking() {
    RegisterComponent<MatchingUI>("MatchingUI");
    RegisterComponent<PrivateMatchUI>("PrivateMatchUI");
    RegisterComponent<StartLoadingUI>("StartLoadingUI");
}

}  // namespace brimbo
