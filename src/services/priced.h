// The answer to a call that spends coins or gems. The game checks each price against the balance that it knows, but
// another game on the account may spend it meanwhile: the backend then refuses the price as more than the player has,
// keeps nothing, and would refuse the same call at every retry.
#pragma once

#include <string_view>

#include "foundation/popups/backend_step.h"
#include "foundation/tables/records.h"
#include "services/server_manager.h"

namespace brimbo::Priced {

/// The text that tells the player that they have too few of that currency.
std::string_view ShortText(COIN_TYPE type);

/// Reads the balances again, which another game on the account may have spent, and then tells the player that they
/// have too few of that currency; then `then`.
void TellShort(COIN_TYPE type, UICallback then);

/// Answers the priced call as a step. A price that the player no longer has reads the balances again, tells the
/// player as when the balance that the game knew falls short, and succeeds, with nothing to retry, though nothing was
/// bought.
ServerSaveCallback Answer(CostData price, BackendStep::Answer answer);
/// Whether the success being answered now is such a refusal, so that nothing bought is shown.
bool IsUnpaid();

}  // namespace brimbo::Priced
