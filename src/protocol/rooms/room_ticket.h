#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

/// Who may take a place in the rooms, from where, and until when. The backend signs one for the signed-in player, and
/// the room server reads it with the same key; nobody else can make one.
struct RoomTicket {
    std::string account;
    std::string name;       // the account's display name when it was signed, which its friend room is called by
    uint32_t address = 0;   // the IPv4 address that asked for it, in network byte order: only from there is it good
    bool newcomer = false;  // the account is young, and shares a smaller part of the places with the other young ones
    uint32_t serial = 0;    // rises with every ticket that the backend signs under one key: so each is taken once
    int64_t expiresAt = 0;  // Unix seconds

    /// Hex digits, so that it travels as JSON and in a greeting alike.
    std::string Sign(std::string_view key) const;
    /// Checks the signature, in constant time, before it reads anything; then the expiry. Nothing when either fails.
    static std::optional<RoomTicket> Read(std::string_view text, std::string_view key, int64_t nowUnixSeconds);
};

}  // namespace brimbo
