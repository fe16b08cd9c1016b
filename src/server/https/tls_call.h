#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cstdint>

namespace brimbo::server {

/// A buffer's length as one call into TLS takes it, which counts in int: the rest goes in a later call.
inline int TlsLength(size_t size) {
    return static_cast<int>(std::min<size_t>(size, INT32_MAX));
}

/// Runs one of the TLS library's calls on a connection (a handshake, a read, a write, a shutdown) with this thread's
/// error queue emptied first, as the library asks. SSL_get_error looks at that queue before the call's own result, so
/// whatever an earlier call left there, for any connection that this thread served, would make this one's "nothing to
/// read yet" look like a failure, and a connection would be cut with its request in.
template <class Call, class... Arguments>
int CallTls(Call call, SSL* tls, Arguments... arguments) {
    ERR_clear_error();
    return call(tls, arguments...);
}

}  // namespace brimbo::server
