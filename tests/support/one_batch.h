#pragma once

#include <functional>
#include <vector>

#include "server/store/store.h"

namespace brimbo {

/// Runs the jobs in one batch of the store's writer, in the order given: the writer is held by a job of its own until
/// each is queued behind it, one after another. Tells, for each job, whether it threw.
std::vector<bool> InOneBatch(server::Store& store, const std::vector<std::function<void(server::Transaction&)>>& jobs);

}  // namespace brimbo
