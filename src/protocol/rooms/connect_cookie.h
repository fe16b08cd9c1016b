#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/rooms/udp_host.h"

namespace brimbo {

/// Before a stranger gets a slot, they prove that they hear at the address they send from: they ask for a cookie with
/// one datagram and put the answer into their connect. The server keeps nothing in between, so a flood from forged
/// addresses costs it a hash a datagram and no more.
namespace ConnectCookie {

/// Padded, so that an answer is never larger than what asked for it.
inline constexpr size_t REQUEST_BYTES = 48;

/// A request carries the room protocol's version, which builds before it left out: they read as 0.
Packet Request(uint32_t protocolVersion);
bool IsRequest(PacketView datagram);
uint32_t VersionOf(PacketView request);
std::optional<uint32_t> ReadAnswer(PacketView datagram);

/// What the server answers a request of another version with, in place of a cookie: the version it speaks.
Packet OtherVersion(uint32_t protocolVersion);
std::optional<uint32_t> ReadOtherVersion(PacketView datagram);

}  // namespace ConnectCookie

/// The server's side: a key of its own for each start, and cookies that last a few seconds.
class CookieJar {
public:
    explicit CookieJar(int windowMilliseconds);

    Packet Answer(UdpAddress to, uint64_t nowMilliseconds) const;
    bool Verifies(UdpAddress from, uint32_t cookie, uint64_t nowMilliseconds) const;

private:
    uint32_t Cookie(UdpAddress address, uint64_t window) const;

    std::string _key;
    uint64_t _window;
};

}  // namespace brimbo
