/*
 * Gives backend error codes readable names and carries an error to and from its wire fields.
 * Report joins the name from ErrorName with the number and the message, while Fields sends the
 * code as its number, so the names play no part on the wire.
 */
#include "protocol/backend/backend_error.h"

namespace brimbo {

std::string_view ErrorName(BACKEND_ERROR code) {
    using enum BACKEND_ERROR;
    // There is no default case, so a compiler that checks enum switches can point out a new code
    // without a name. A number outside the enum, which Fields can store, ends at "Unknown".
    switch (code) {
        case CONNECTION_FAILED: return "ConnectionFailed";
        case INVALID_REQUEST: return "InvalidRequest";
        case ACCOUNT_NOT_FOUND: return "AccountNotFound";
        case ACCOUNT_BANNED: return "AccountBanned";
        case INVALID_USER_NAME_OR_PASSWORD: return "InvalidUserNameOrPassword";
        case INVALID_TITLE_ID: return "InvalidTitleId";
        case INVALID_EMAIL_ADDRESS: return "InvalidEmailAddress";
        case EMAIL_ADDRESS_NOT_AVAILABLE: return "EmailAddressNotAvailable";
        case INVALID_USER_NAME: return "InvalidUserName";
        case INVALID_PASSWORD: return "InvalidPassword";
        case USER_NAME_NOT_AVAILABLE: return "UserNameNotAvailable";
        case INVALID_PLATFORM_TICKET: return "InvalidPlatformTicket";
        case ACCOUNT_ALREADY_LINKED: return "AccountAlreadyLinked";
        case LINKED_ACCOUNT_ALREADY_CLAIMED: return "LinkedAccountAlreadyClaimed";
        case NAME_NOT_AVAILABLE: return "NameNotAvailable";
        case INVALID_EMAIL_OR_PASSWORD: return "InvalidEmailOrPassword";
        case LINKED_IDENTIFIER_ALREADY_CLAIMED: return "LinkedIdentifierAlreadyClaimed";
        case NOT_SIGNED_IN: return "NotSignedIn";
        case INSUFFICIENT_FUNDS: return "InsufficientFunds";
        case TOO_MANY_ATTEMPTS: return "TooManyAttempts";
        case SERVER_FAILURE: return "ServerFailure";
        case STORAGE_FULL: return "StorageFull";
        case DATA_CHANGED: return "DataChanged";
        case TOO_MANY_NEW_ACCOUNTS: return "TooManyNewAccounts";
        case NEWCOMERS_FULL: return "NewcomersFull";
        case SKIN_LEVEL_CHANGED: return "SkinLevelChanged";
    }
    return "Unknown";
}

std::string BackendError::Report() const {
    // The number still identifies a code that has no name: 1500 with the message "x" gives
    // "Unknown (1500): x".
    return std::string(ErrorName(code)) + " (" + std::to_string(static_cast<int>(code)) + "): " + message;
}

void BackendError::Fields(WireFields& field) {
    // The fields take an int, so the code goes through a copy. The cast back after the calls
    // stores a number that was read; if none was, the code stays as it was.
    int number = static_cast<int>(code);
    field("code", number);
    field("message", message);
    field("retryAfterSeconds", retryAfterSeconds);
    code = static_cast<BACKEND_ERROR>(number);
}

}  // namespace brimbo
