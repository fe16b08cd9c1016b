#pragma once

#include "online/backend/backend_wire.h"
#include "online/http/http_queue.h"
#include "protocol/backend/account_calls.h"

namespace brimbo {

/// The game's connection to the game backend. Calls go out in order, and each carries the ticket of the last sign-in
/// that was answered. Main thread only.
class BackendClient {
public:
    using ErrorHandler = std::function<void(const BackendError&)>;

    explicit BackendClient(ServerAccess server) : _server(std::move(server)) {}

    /// Exactly one of the handlers is called, from a later DeliverAnswers.
    template <class Call>
    void Send(const Call& call, std::function<void(const typename Call::Result&)> onSuccess, ErrorHandler onError) {
        using Result = typename Call::Result;
        Post(Call::NAME, EncodeMessage(call), [=, this](const HttpResponse& response) {
            const BackendAnswer<Result> answer = BackendAnswerOf<Result>(response);
            if (const auto* error = std::get_if<BackendError>(&answer)) {
                const FailingScope failing(this->_failing, *error);
                onError(*error);
                return;
            }
            this->KeepTicket(std::get<Result>(answer));
            onSuccess(std::get<Result>(answer));
        });
    }

    const ServerAccess& Server() const { return _server; }

    /// Once a frame.
    void DeliverAnswers();

    /// Some call has not been answered yet.
    bool Busy() const { return _queue.Busy(); }
    /// Every call has had its answer, delivered or not.
    bool AllEnded() const { return _queue.AllEnded(); }

    /// The error whose handler runs now, so that a screen that it calls back can tell the player why; null at any other
    /// time.
    const BackendError* Failing() const { return _failing; }

private:
    struct FailingScope {
        FailingScope(const BackendError*& slot, const BackendError& error) : slot(slot) { slot = &error; }
        ~FailingScope() { slot = nullptr; }
        const BackendError*& slot;
    };

    void KeepTicket(const backend::SignedIn& result) { _ticket = result.ticket; }
    void KeepTicket(const auto& /*anyOtherResult*/) {}
    void Post(std::string_view name, std::string body, HttpQueue::Callback answer);

    ServerAccess _server;
    std::string _ticket;
    HttpQueue _queue;
    const BackendError* _failing = nullptr;
};

}  // namespace brimbo
