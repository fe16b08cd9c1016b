// Signing in to an outside service, for a backend request that needs its id. The loading overlay goes up at once and
// stays up for that request. When the service refuses it comes down again, and nothing is said.
#pragma once

#include <string>

#include "foundation/shared_types.h"

namespace brimbo::OutsideSignIn {

using IdCallback = std::function<void(const std::string& id)>;

void WithGameService(IdCallback onSignedIn);
/// The id is the network's access token.
void WithSocialNetwork(IdCallback onSignedIn);

/// Makes the game service the way into the current account. When the backend refuses, it says why itself, and the
/// service is signed out of again.
void LinkGameService(UICallback onLinked);

}  // namespace brimbo::OutsideSignIn
