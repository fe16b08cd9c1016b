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
BackendStep::Request Grant(COIN_TYPE type, int amount);
BackendStep::Request Charge(CostData price);

}  // namespace brimbo::Requests
