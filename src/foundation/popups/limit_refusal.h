#pragma once

#include <optional>
#include <string>

#include "foundation/shared_types.h"

namespace brimbo {

struct BackendError;

/// A refusal by one of the server's limits, which trying again at once would only meet again.
namespace LimitRefusal {

/// The player's text for such a refusal, with the wait where the server gives it; nothing for any other error.
std::optional<std::string> TextOf(const BackendError& error);

/// When the game backend's answer that is being handled now is such a refusal, shows its text in an OK popup whose
/// answer calls `then`, and returns true.
bool Tell(UICallback then);

}  // namespace LimitRefusal
}  // namespace brimbo
