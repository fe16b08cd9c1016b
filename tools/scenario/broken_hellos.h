#pragma once

#include <stop_token>
#include <string>

namespace brimbo {

/// From one address, rounds of connections that each send half a first flight of TLS, so that the server begins to
/// shake hands with them, and then one after another a broken rest that no handshake can come of, until told to stop.
/// Each round's connections stay within an address's share. Returns how many it sent.
int SendBrokenHellos(const std::string& from, int port, const std::stop_token& stop);

}  // namespace brimbo
