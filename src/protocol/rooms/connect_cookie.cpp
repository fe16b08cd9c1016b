#include "protocol/rooms/connect_cookie.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "protocol/cipher/secrets.h"

namespace brimbo {
namespace {

// Read as the room protocol's own header, both claim a compressed datagram for no peer, which no real client sends.
constexpr std::array<uint8_t, 4> REQUEST_MAGIC = {0xFF, 0xFF, 0x00, 0x3F};
constexpr std::array<uint8_t, 4> ANSWER_MAGIC = {0xFF, 0xFF, 0x00, 0x21};
constexpr size_t ANSWER_BYTES = ANSWER_MAGIC.size() + sizeof(uint32_t);

// A cookie is good in the window it was made in and in the next, so for three to six seconds.
constexpr uint64_t WINDOW_MILLISECONDS = 3'000;
constexpr size_t KEY_BYTES = 32;

bool StartsWith(PacketView datagram, const std::array<uint8_t, 4>& magic) {
    return datagram.size() >= magic.size() && std::equal(magic.begin(), magic.end(), datagram.begin());
}

}  // namespace

Packet ConnectCookie::Request() {
    Packet request(REQUEST_BYTES, 0);
    std::ranges::copy(REQUEST_MAGIC, request.begin());
    return request;
}

bool ConnectCookie::IsRequest(PacketView datagram) {
    return datagram.size() == REQUEST_BYTES && StartsWith(datagram, REQUEST_MAGIC);
}

std::optional<uint32_t> ConnectCookie::ReadAnswer(PacketView datagram) {
    if (datagram.size() != ANSWER_BYTES || !StartsWith(datagram, ANSWER_MAGIC)) return std::nullopt;
    uint32_t cookie = 0;
    std::memcpy(&cookie, datagram.data() + ANSWER_MAGIC.size(), sizeof cookie);
    return cookie;
}

CookieJar::CookieJar() : _key(SecureRandomBytes(KEY_BYTES)) {}

Packet CookieJar::Answer(UdpAddress to, uint64_t nowMilliseconds) const {
    const uint32_t cookie = Cookie(to, nowMilliseconds / WINDOW_MILLISECONDS);
    Packet answer(ANSWER_BYTES);
    std::ranges::copy(ANSWER_MAGIC, answer.begin());
    std::memcpy(answer.data() + ANSWER_MAGIC.size(), &cookie, sizeof cookie);
    return answer;
}

bool CookieJar::Verifies(UdpAddress from, uint32_t cookie, uint64_t nowMilliseconds) const {
    const uint64_t window = nowMilliseconds / WINDOW_MILLISECONDS;
    return cookie == Cookie(from, window) || (window > 0 && cookie == Cookie(from, window - 1));
}

uint32_t CookieJar::Cookie(UdpAddress address, uint64_t window) const {
    std::array<char, sizeof address.ip + sizeof address.port + sizeof window> message{};
    std::memcpy(message.data(), &address.ip, sizeof address.ip);
    std::memcpy(message.data() + sizeof address.ip, &address.port, sizeof address.port);
    std::memcpy(message.data() + sizeof address.ip + sizeof address.port, &window, sizeof window);
    const std::string mac = HmacSha256(_key, {message.data(), message.size()});
    uint32_t cookie = 0;
    std::memcpy(&cookie, mac.data(), sizeof cookie);
    return cookie;
}

}  // namespace brimbo
