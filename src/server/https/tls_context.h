#pragma once

#include <openssl/ssl.h>

#include "base/owned.h"
#include "server/https/certificates.h"

namespace brimbo::server {

using TlsContext = Owned<SSL_CTX, SSL_CTX_free>;

/// The server's side of TLS, which shakes hands in algorithms of its own choice with this certificate. Throws when it
/// cannot be set up, as with a damaged certificate or key.
TlsContext MakeServerContext(const KeyPair& certificate);

}  // namespace brimbo::server
