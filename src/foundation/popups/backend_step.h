// A request that the player waits for:
//
//     BackendStep::Run([](auto answer) { ServerManager::SaveData(UserManager::GetKeyDic({.etc = true}), answer); },
//                      [self = Ref(this)] { self->Close(); });
//
// The answer comes frames later, and a retry later still: capture values and Refs.
#pragma once

#include "foundation/shared_types.h"

namespace brimbo::BackendStep {

using Answer = std::function<void(bool success)>;
/// Sends the request, and sees to it that `answer` is called once. Each attempt calls it anew.
using Request = std::function<void(Answer answer)>;

/// Sends it under the loading overlay until it succeeds. Each failure offers to try again or to quit the game.
void Run(Request request, UICallback onSuccess = {});

/// A single attempt under the overlay, for a step that has a failure popup of its own.
void RunOnce(const Request& request, Answer onAnswer);

/// The "network_error" popup: OK calls `retry`, and Cancel quits the game.
void OfferRetry(UICallback retry);

}  // namespace brimbo::BackendStep
