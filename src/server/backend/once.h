#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "server/store/transaction.h"

// A call that changes a balance, a card count, a level or a purchase may carry an operation id, which the game makes
// when a step first runs and sends with every retry of it. Such a call is carried out once: its answer is kept with
// the id, and a repeat is answered from there.
namespace brimbo::server {

/// Long enough for a game that lost an answer to be started again and retry; docs/server.md says so too.
inline constexpr int OPERATION_DAYS = 90;

struct Operation {
    std::string scope;              ///< whose ids these are
    std::optional<std::string> id;  ///< none: the call is carried out each time that it comes
    DateTime now;
};

/// Runs `act` and keeps its answer, inside the caller's transaction; or returns what was kept for the id. A repeat
/// whose `body` differs from the first is refused. Throws Refusal.
std::string Once(Transaction& db, const Operation& operation, std::string_view body,
                 const std::function<std::string()>& act);

}  // namespace brimbo::server
