/*
 * Turns a backend call into an HTTP POST with a JSON body, and an unsuccessful response into a
 * BackendError.
 */
#include "online/backend/backend_wire.h"

#include "protocol/backend/account_calls.h"

namespace brimbo {

HttpRequest BackendRequest(const ServerAccess& server, std::string_view ticket, std::string_view name,
                           std::string body) {
    return {.url = server.backendUrl + "/" + std::string(name),
            .body = std::move(body),
            .contentType = "application/json",
            .authorization = ticket.empty() ? "" : std::string(backend::TICKET_SCHEME) + std::string(ticket),
            .trustedCertificate = server.certificate};
}

BackendError BackendErrorOf(const HttpResponse& response) {
    try {
        BackendError error = DecodeMessage<BackendError>(response.body);
        // The delay in the body wins; the header's fills in only when the body names none.
        if (!error.retryAfterSeconds) error.retryAfterSeconds = response.retryAfterSeconds;
        return error;
    } catch (const WireError&) {
        // A body that does not decode leaves only the transport's message or the status to report.
        return {BACKEND_ERROR::CONNECTION_FAILED, response.ErrorText()};
    }
}

}  // namespace brimbo
