#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

/// Who may take a place in the rooms: an account, the name its friend room goes by, and until when. The backend
/// signs one for the signed-in player, and the room server reads it with the same key; nobody else can make one.
struct RoomTicket {
    std::string account;
    std::string name;       // the account's display name, which its friend room is called by
    int64_t expiresAt = 0;  // Unix seconds

    /// A ticket lasts minutes: the game asks for a new one each time it connects.
    static constexpr int64_t LIFE_SECONDS = 5 * 60;

    /// Hex digits, so that it travels as JSON and in a greeting alike.
    std::string Sign(std::string_view key) const;
    /// Checks the signature, in constant time, before it reads anything; then the expiry. Nothing when either fails.
    static std::optional<RoomTicket> Read(std::string_view text, std::string_view key, int64_t nowUnixSeconds);
};

}  // namespace brimbo
