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

/// The ids that one account may have kept, the oldest forgotten first. A game retries a call before it sends many
/// others: at once, or at its next start.
inline constexpr int64_t OPERATIONS_PER_ACCOUNT = 1000;

struct Operation {
    std::string scope;              ///< whose ids these are
    std::optional<std::string> id;  ///< none: the call is carried out each time that it comes
    DateTime now;
    std::optional<int64_t> kept;  ///< at most this many ids in the scope; none for one bounded otherwise
};

/// Runs `act` and keeps its answer, inside the caller's transaction; or returns what was kept for the id. A repeat
/// whose `body` differs from the first is refused. An answer is kept only when `act` changed a row: a call that
/// changed nothing has nothing to be repeated, and a stranger cannot fill the table with them. Throws Refusal.
std::string Once(Transaction& db, const Operation& operation, std::string_view body,
                 const std::function<std::string()>& act);

}  // namespace brimbo::server
