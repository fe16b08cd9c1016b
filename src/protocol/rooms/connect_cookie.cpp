/*
 * Builds and reads the small datagrams exchanged before a connect, and computes the cookies in
 * them. A 48-byte request carries a version, and its 8-byte answer carries either a cookie or the
 * server's version. A cookie is a keyed hash of the address and the current time window, so the
 * jar can compute it again later instead of storing it.
 */
#include "protocol/rooms/connect_cookie.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "protocol/cipher/secrets.h"

namespace brimbo {
namespace {

// Read as the room protocol's own header, both claim a compressed datagram for no peer, which no real client sends.
constexpr std::array<uint8_t, 4> REQUEST_MAGIC = {0xFF, 0xFF, 0x00, 0x3F};
// The two answers have the same size, so their last magic byte alone tells them apart.
constexpr std::array<uint8_t, 4> ANSWER_MAGIC = {0xFF, 0xFF, 0x00, 0x21};
constexpr std::array<uint8_t, 4> OTHER_VERSION_MAGIC = {0xFF, 0xFF, 0x00, 0x56};
constexpr size_t ANSWER_BYTES = ANSWER_MAGIC.size() + sizeof(uint32_t);

constexpr size_t KEY_BYTES = 32;

bool StartsWith(PacketView datagram, const std::array<uint8_t, 4>& magic) {
    return datagram.size() >= magic.size() && std::equal(magic.begin(), magic.end(), datagram.begin());
}

// The magic, then a number in the byte order of the sender, which all our platforms share.
Packet Tagged(const std::array<uint8_t, 4>& magic, uint32_t number, size_t bytes) {
    // Whatever follows the number stays zero. The size must be at least 8, or the copies below
    // would run past the end.
    Packet datagram(bytes, 0);
    std::ranges::copy(magic, datagram.begin());
    std::memcpy(datagram.data() + magic.size(), &number, sizeof number);
    return datagram;
}

// Does not check the length: callers must already know that magic and number are there.
uint32_t NumberAfter(PacketView datagram, const std::array<uint8_t, 4>& magic) {
    uint32_t number = 0;
    std::memcpy(&number, datagram.data() + magic.size(), sizeof number);
    return number;
}

}  // namespace

Packet ConnectCookie::Request(uint32_t protocolVersion) {
    return Tagged(REQUEST_MAGIC, protocolVersion, REQUEST_BYTES);
}

// Meaningful only for a datagram that IsRequest has accepted.
uint32_t ConnectCookie::VersionOf(PacketView request) {
    return NumberAfter(request, REQUEST_MAGIC);
}

Packet ConnectCookie::OtherVersion(uint32_t protocolVersion) {
    return Tagged(OTHER_VERSION_MAGIC, protocolVersion, ANSWER_BYTES);
}

std::optional<uint32_t> ConnectCookie::ReadOtherVersion(PacketView datagram) {
    if (datagram.size() != ANSWER_BYTES || !StartsWith(datagram, OTHER_VERSION_MAGIC)) return std::nullopt;
    return NumberAfter(datagram, OTHER_VERSION_MAGIC);
}

bool ConnectCookie::IsRequest(PacketView datagram) {
    return datagram.size() == REQUEST_BYTES && StartsWith(datagram, REQUEST_MAGIC);
}

std::optional<uint32_t> ConnectCookie::ReadAnswer(PacketView datagram) {
    if (datagram.size() != ANSWER_BYTES || !StartsWith(datagram, ANSWER_MAGIC)) return std::nullopt;
    return NumberAfter(datagram, ANSWER_MAGIC);
}

CookieJar::CookieJar(int windowMilliseconds)
    : _key(SecureRandomBytes(KEY_BYTES)), _window(static_cast<uint64_t>(std::max(1, windowMilliseconds))) {}

Packet CookieJar::Answer(UdpAddress to, uint64_t nowMilliseconds) const {
    return Tagged(ANSWER_MAGIC, Cookie(to, nowMilliseconds / _window), ANSWER_BYTES);
}

// Accepts the current window and the one before, so a cookie lasts between one and two windows.
// With a window of 5000 ms, one made at 12000 belongs to window 2 and holds up to 19999. Both
// times must come from the same clock.
bool CookieJar::Verifies(UdpAddress from, uint32_t cookie, uint64_t nowMilliseconds) const {
    const uint64_t window = nowMilliseconds / _window;
    // In window 0 there is none before it, and the subtraction would wrap around.
    return cookie == Cookie(from, window) || (window > 0 && cookie == Cookie(from, window - 1));
}

uint32_t CookieJar::Cookie(UdpAddress address, uint64_t window) const {
    // The fields are packed one after another, so no padding of a struct can get into the hash and
    // make equal addresses differ.
    std::array<char, sizeof address.ip + sizeof address.port + sizeof window> message{};
    std::memcpy(message.data(), &address.ip, sizeof address.ip);
    std::memcpy(message.data() + sizeof address.ip, &address.port, sizeof address.port);
    std::memcpy(message.data() + sizeof address.ip + sizeof address.port, &window, sizeof window);
    const std::string mac = HmacSha256(_key, {message.data(), message.size()});
    uint32_t cookie = 0;
    // The cookie is the first four bytes of the 32-byte tag.
    std::memcpy(&cookie, mac.data(), sizeof cookie);
    return cookie;
}

}  // namespace brimbo
