#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "server/backend/backend_limits.h"
#include "server/store/transaction.h"

// A call that changes a balance, a card count, a level or a purchase may carry an operation id, which the game makes
// when a step first runs and sends with every retry of it. Such a call is carried out once: its answer is kept with
// the id, and a repeat is answered from there.
namespace brimbo::server {

struct Operation {
    std::string scope;              ///< whose ids these are
    std::optional<std::string> id;  ///< none: the call is carried out each time that it comes
    DateTime now;
    const OperationRules& rules;
};

/// What a repeat must match: a digest of the call's body, worked out before the writer is asked.
struct CallDigest {
    std::string bytes;
};

CallDigest DigestOf(std::string_view body);

/// Runs `act` and keeps its answer, inside the caller's transaction; or returns what was kept for the id. A repeat
/// whose body had another digest than the first is refused. An answer is kept only when `act` changed a row: a call
/// that changed nothing has nothing to be repeated, and a stranger cannot fill the table with them. Throws Refusal.
std::string Once(Transaction& db, const Operation& operation, const CallDigest& body,
                 const std::function<std::string()>& act);

}  // namespace brimbo::server
