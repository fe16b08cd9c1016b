#pragma once

#include "online/backend/backend_wire.h"
#include "protocol/backend/account_calls.h"

namespace brimbo {

/// A player without a game: one connection to the game backend, whose calls block. Any number can run on threads.
/// On loopback each may come from an address of its own, such as 127.0.0.2.
class BackendCaller {
public:
    explicit BackendCaller(ServerAccess server, std::string sourceAddress = "")
        : _server(std::move(server)), _sourceAddress(std::move(sourceAddress)) {}

    /// A sign-in's ticket is kept for the calls after it.
    template <class Call>
    BackendAnswer<typename Call::Result> Try(const Call& call) {
        auto answer = BackendAnswerOf<typename Call::Result>(Post(Call::NAME, EncodeMessage(call)));
        if constexpr (std::is_same_v<typename Call::Result, backend::SignedIn>) {
            if (const auto* signedIn = std::get_if<backend::SignedIn>(&answer)) ticket = signedIn->ticket;
        }
        return answer;
    }

    /// Throws on an error.
    template <class Call>
    typename Call::Result Must(const Call& call) {
        const auto answer = Try(call);
        if (const auto* error = std::get_if<BackendError>(&answer)) throw std::runtime_error(error->Report());
        return std::get<0>(answer);
    }

    /// Nothing when the call succeeded.
    template <class Call>
    std::optional<BACKEND_ERROR> ErrorOf(const Call& call) {
        const auto answer = Try(call);
        const auto* error = std::get_if<BackendError>(&answer);
        return error ? std::optional(error->code) : std::nullopt;
    }

    /// Signs in, creating the account, and returns the player id.
    std::string Join(const std::string& customId) {
        return Must(backend::SignInWithCustomId{{customId, true}}).playerId;
    }

    HttpResponse Post(std::string_view name, std::string body) {
        HttpRequest request = BackendRequest(_server, ticket, name, std::move(body));
        request.sourceAddress = _sourceAddress;
        return _client.Send(request);
    }

    std::string ticket;

private:
    ServerAccess _server;
    std::string _sourceAddress;
    HttpClient _client;
};

}  // namespace brimbo
