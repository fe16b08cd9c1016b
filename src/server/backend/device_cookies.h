#pragma once

#include <optional>
#include <string>

namespace brimbo::server {

/// A device cookie vouches that a device has signed in to an account before: a random nonce and an HMAC of it and the
/// player id under a key of the server's. Wrong passwords from such a device are counted for it alone, so that no
/// stranger can lock the owner out of their own device.
class DeviceCookies {
public:
    /// Any secret text; the cookies are good for as long as it stays.
    explicit DeviceCookies(const std::string& serverKey);

    /// A new one for each sign-in.
    std::string Issue(const std::string& player) const;
    /// The cookie's nonce, by which its wrong passwords are counted, when it is this player's.
    std::optional<std::string> Nonce(const std::string& cookie, const std::string& player) const;

private:
    std::string Mac(const std::string& nonce, const std::string& player) const;

    std::string _key;
};

}  // namespace brimbo::server
