#pragma once

#include <stdexcept>

#include "protocol/backend/backend_error.h"

namespace brimbo::server {

/// Ends a call with an error answer. Thrown inside a transaction, it also undoes what the call had changed.
struct Refusal : std::runtime_error {
    Refusal(BACKEND_ERROR reason, const std::string& message, std::optional<int64_t> retryAfterSeconds = {})
        : std::runtime_error(message), code(reason), retryAfterSeconds(retryAfterSeconds) {}

    BACKEND_ERROR code;
    std::optional<int64_t> retryAfterSeconds;
};

inline void Require(bool holds, BACKEND_ERROR otherwise, const char* message) {
    if (!holds) throw Refusal(otherwise, message);
}

}  // namespace brimbo::server
