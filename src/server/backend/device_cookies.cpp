#include "server/backend/device_cookies.h"

#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

constexpr size_t NONCE_DIGITS = 32;
constexpr char SEPARATOR = '.';

}  // namespace

// Apart from the vault's own use of the key.
DeviceCookies::DeviceCookies(const std::string& serverKey) : _key(HmacSha256(serverKey, "device cookies")) {}

std::string DeviceCookies::Issue(const std::string& player) const {
    const std::string nonce = SecureRandomHex(NONCE_DIGITS);
    return nonce + SEPARATOR + Mac(nonce, player);
}

// The MAC is compared in constant time before anything else in the cookie is trusted.
std::optional<std::string> DeviceCookies::Nonce(const std::string& cookie, const std::string& player) const {
    const size_t separator = cookie.find(SEPARATOR);
    if (separator != NONCE_DIGITS) return std::nullopt;
    std::string nonce = cookie.substr(0, separator);
    if (!ConstantTimeEqual(cookie.substr(separator + 1), Mac(nonce, player))) return std::nullopt;
    return nonce;
}

std::string DeviceCookies::Mac(const std::string& nonce, const std::string& player) const {
    return ToHex(HmacSha256(_key, nonce + SEPARATOR + player));
}

}  // namespace brimbo::server
