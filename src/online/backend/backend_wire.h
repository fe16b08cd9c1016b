#pragma once

#include <variant>

#include "online/http/http_client.h"
#include "protocol/backend/backend_error.h"
#include "protocol/backend/server_access.h"

// How a call to the game backend becomes an HTTP request, and the response its answer.
namespace brimbo {

template <class Result>
using BackendAnswer = std::variant<Result, BackendError>;

HttpRequest BackendRequest(const ServerAccess& server, std::string_view ticket, std::string_view name,
                           std::string body);

/// For a response that did not succeed.
BackendError BackendErrorOf(const HttpResponse& response);

template <class Result>
BackendAnswer<Result> BackendAnswerOf(const HttpResponse& response) {
    if (!response.Succeeded()) return BackendErrorOf(response);
    try {
        return DecodeMessage<Result>(response.body);
    } catch (const WireError& error) {
        return BackendError{BACKEND_ERROR::CONNECTION_FAILED, std::string("unreadable answer: ") + error.what()};
    }
}

}  // namespace brimbo
