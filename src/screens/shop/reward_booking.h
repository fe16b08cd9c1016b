#pragma once

#include <vector>

#include "foundation/popups/backend_step.h"
#include "foundation/tables/records.h"
#include "services/server_manager.h"

namespace brimbo {

/// Books coins and cards against a price in one backend call. When it succeeds, and only then, the skins that it
/// unlocked are marked new, and they and those that became ready for an upgrade are queued for the lobby to present.
void BookRewards(const std::vector<RewardData>& rewards, CostData price, BackendStep::Answer answer);
/// The same, with `marks` of the user data at version `basedOn` saved in the same call, answered as a save is.
void BookRewards(const std::vector<RewardData>& rewards, CostData price,
                 const std::map<std::string, std::string>& marks, int64_t basedOn, ServerSaveCallback saved);

}  // namespace brimbo
