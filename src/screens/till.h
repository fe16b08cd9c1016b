// What the player is told wherever coins or gems change hands.
#pragma once

#include <string>

#include "foundation/popups/backend_step.h"
#include "foundation/tables/records.h"
#include "services/platform/platform_analytics.h"
#include "services/server_manager.h"

namespace brimbo::Till {

/// Whether the balance covers the price. When it does not, a popup says which currency is short.
bool CanPay(CostData price);

/// Answers a purchase's booking as a step. The backend refuses one whose price the player no longer has, another game
/// on the account having spent it, and would refuse it again at every retry: so the balances are read again, the
/// player is told as when CanPay fails, and the step has succeeded, with nothing to retry, though nothing was bought.
ServerSaveCallback AnswerPriced(CostData price, BackendStep::Answer answer);
/// Whether the success being answered now is such a refusal, so that nothing bought is shown.
bool IsUnpaid();

/// The news of a gift, in the player's language.
std::string GiftText(COIN_TYPE type, int amount);

/// Shows a video under the overlay. One watched to its end is reported as `event`; after any other, a popup says so.
void WatchVideo(ANALYTICS_EVENT event, UICallback onWatched);

}  // namespace brimbo::Till
