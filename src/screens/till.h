// What the player is told wherever coins or gems change hands.
#pragma once

#include <string>

#include "foundation/popups/backend_step.h"
#include "foundation/tables/records.h"
#include "services/platform/platform_analytics.h"

namespace brimbo::Till {

/// Whether the balance covers the price. When it does not, a popup says which currency is short.
bool CanPay(CostData price);

/// The news of a gift, in the player's language.
std::string GiftText(COIN_TYPE type, int amount);

/// Shows a video under the overlay. One watched to its end is reported as `event`; after any other, a popup says so.
void WatchVideo(ANALYTICS_EVENT event, UICallback onWatched);

}  // namespace brimbo::Till
