#pragma once

#include <openssl/types.h>

/// The HTTP library stores header lines of any length and number, and waits for them as long as they trickle in. This
/// watches the TLS records beneath it, and cuts a connection whose request is too large or too slow.
namespace brimbo::server::RequestBudget {

/// Each connection must be served by one thread from its handshake to its end.
void Enforce(SSL_CTX& context);

/// Lets this thread's request run to any size until it is answered, for a body that is read only to be thrown away.
/// The time limit stays.
void WaiveSize();

}  // namespace brimbo::server::RequestBudget
