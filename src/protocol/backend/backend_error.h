#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/backend/wire_fields.h"

namespace brimbo {

/// The numbers are on the wire, and the screens pass them on.
enum class BACKEND_ERROR {
    CONNECTION_FAILED = 2,  // made by the client: no answer, or one that it could not read
    INVALID_REQUEST = 1000,
    ACCOUNT_NOT_FOUND = 1001,
    ACCOUNT_BANNED = 1002,
    INVALID_USER_NAME_OR_PASSWORD = 1003,
    INVALID_TITLE_ID = 1004,
    INVALID_EMAIL_ADDRESS = 1005,
    EMAIL_ADDRESS_NOT_AVAILABLE = 1006,
    INVALID_USER_NAME = 1007,
    INVALID_PASSWORD = 1008,
    USER_NAME_NOT_AVAILABLE = 1009,
    INVALID_PLATFORM_TICKET = 1010,
    ACCOUNT_ALREADY_LINKED = 1011,
    LINKED_ACCOUNT_ALREADY_CLAIMED = 1012,
    NAME_NOT_AVAILABLE = 1058,
    INVALID_EMAIL_OR_PASSWORD = 1142,
    LINKED_IDENTIFIER_ALREADY_CLAIMED = 1184,
    NOT_SIGNED_IN = 2001,
    INSUFFICIENT_FUNDS = 2002,
    TOO_MANY_ATTEMPTS = 2003,
    SERVER_FAILURE = 2004,
    STORAGE_FULL = 2005,           // the server holds all the player data that it may
    DATA_CHANGED = 2006,           // the user data is no longer at the version that a write was based on
    TOO_MANY_NEW_ACCOUNTS = 2007,  // from the caller's address, for now
    NEWCOMERS_FULL = 2008,         // the server holds all the new players' data that it may
    SKIN_LEVEL_CHANGED = 2009,     // the skin is no longer at the level that an upgrade was priced at
};

std::string_view ErrorName(BACKEND_ERROR code);

/// The body of every answer whose HTTP status is not 200.
struct BackendError {
    BACKEND_ERROR code = BACKEND_ERROR::CONNECTION_FAILED;
    std::string message;  // for the log; never holds a credential
    /// When a limit will let the same call through again, as HTTP's Retry-After says.
    std::optional<int64_t> retryAfterSeconds;

    std::string Report() const;
    void Fields(WireFields& field);
};

}  // namespace brimbo
