// The requests that many screens send, in the form that BackendStep runs and retries:
//
//     BackendStep::Run(Requests::Save({.etc = true}), [self = Ref(this)] { self->Close(); });
#pragma once

#include "foundation/popups/backend_step.h"
#include "foundation/profile/user_manager.h"
#include "services/profile_save.h"

namespace brimbo::Requests {

/// The first attempt sends those groups of the profile as they stand by then, and a retry sends the same again, for
/// a repeat must match what it repeats. See SaveChange for a save that another game on the account came before.
BackendStep::Request Save(ProfileGroups groups);
/// What a price takes, for ProfileChange::currencies.
ServerManager::Cards Price(CostData price);
/// A gift and the profile's `mark` that it was paid, in one save of those groups: a game that quits or is killed
/// between the two would otherwise pay it again at its next start. The mark is set once the save is answered. When
/// another game on the account saved first, the profile is read again, and the gift counts as paid when that game
/// paid it; otherwise it is saved again on what was read.
BackendStep::Request Gift(CostData gift, bool& mark, ProfileGroups groups);
/// Spends the price. One that another game on the account spent meanwhile is answered as Priced::Answer does.
BackendStep::Request Charge(CostData price);

}  // namespace brimbo::Requests
