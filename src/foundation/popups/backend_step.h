// A request that the player waits for:
//
//     BackendStep::Run([](auto answer) { ServerManager::SaveData(UserManager::GetKeyDic({.etc = true}), answer); },
//                      [self = Ref(this)] { self->Close(); });
//
// The answer comes frames later, and a retry later still: capture values and Refs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/shared_types.h"

namespace brimbo::BackendStep {

using Answer = std::function<void(bool success)>;

/// Sends the step, and sees to it that `answer` is called once. Each attempt calls it anew, and lends the calls that
/// it sends the step's operation id: made on the first attempt and shared by every copy, so that the backend carries
/// out the step once even when an answer was lost.
class Request {
public:
    template <class Send>
    requires std::constructible_from<std::function<void(Answer)>, Send> Request(Send send)
        : _send(std::move(send)), _step(std::make_shared<Step>()) {}

    void operator()(Answer answer) const;

private:
    friend Request Again(std::string kind, std::string what, Request request);

    struct Step {
        std::string operation;
        std::string kind;  ///< under which Again keeps it until it succeeds
    };

    std::function<void(Answer)> _send;
    std::shared_ptr<Step> _step;
};

/// For what the player does again when it failed without the offer of a retry: the request of that `kind` last sent,
/// while it has not succeeded and sent `what`, otherwise `request`, which is then kept in its place. Name in `what`
/// all that it sends. So a retry is forgotten once the player moves on to another request of its kind: done again
/// after that, it is a new request, and no answer kept from before can take the place of what came since.
Request Again(std::string kind, std::string what, Request request);

/// Sends the request under the loading overlay until it succeeds. Each failure offers to try again or to quit the game,
/// but for a refusal by one of the server's limits, which only tells the player why and what to do, and then calls
/// `onRefused`: the game goes on without what was refused.
void Run(Request request, UICallback onSuccess = {}, UICallback onRefused = {});

/// A single attempt under the overlay, for a step that has a failure popup of its own.
void RunOnce(const Request& request, Answer onAnswer);

/// The "network_error" popup: OK calls `retry`, and Cancel quits the game. Closed along with all the others, it has
/// not been answered, and opens again on top of what comes next. For a stale refusal it says "saved_elsewhere_busy".
void OfferRetry(UICallback retry);

/// Answers false for a save that the backend kept refusing as stale, because another game on the account kept saving
/// first: whoever tells the player of this failure tells them that, and not that the network is down.
void AnswerStale(const Answer& answer);
/// Whether the failure being answered now is such a one.
bool IsStale();

}  // namespace brimbo::BackendStep
