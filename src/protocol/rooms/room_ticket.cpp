/*
 * Writes a ticket as hex text that holds its fields and then an HMAC-SHA256 of them, and reads
 * such text back. Sign and Read must go through the same fields in the same order, since the body
 * does not name them. Read settles the signature, then parses, then looks at the expiry. Whether
 * the address and the serial fit is left to the caller.
 */
#include "protocol/rooms/room_ticket.h"

#include "protocol/cipher/secrets.h"
#include "protocol/rooms/wire.h"

namespace brimbo {
namespace {

std::optional<std::string> FromHex(std::string_view digits) {
    const auto value = [](char digit) -> int {
        if (digit >= '0' && digit <= '9') return digit - '0';
        if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
        return -1;
    };
    // Two digits make a byte: "a3" gives 10 * 16 + 3 = 163. Upper-case digits are refused below,
    // like an odd count here.
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = value(digits[i]);
        const int low = value(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

PacketView View(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view Text(PacketView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string RoomTicket::Sign(std::string_view key) const {
    Packet body;
    WireWriter writer(body);
    writer.Block(View(account));
    writer.Block(View(name));
    writer.Unsigned(address);
    writer.Unsigned(newcomer ? 1 : 0);
    writer.Unsigned(serial);
    // Travels in 32 bits, which hold Unix seconds up to 4294967295.
    writer.Unsigned(static_cast<uint32_t>(expiresAt));
    const std::string text(Text(body));
    return ToHex(text + HmacSha256(key, text));
}

std::optional<RoomTicket> RoomTicket::Read(std::string_view text, std::string_view key, int64_t nowUnixSeconds) {
    const std::optional<std::string> bytes = FromHex(text);
    // The size check keeps the subtraction below from wrapping around.
    if (!bytes || bytes->size() < SHA256_SIZE) return std::nullopt;
    const std::string_view body = std::string_view(*bytes).substr(0, bytes->size() - SHA256_SIZE);
    if (!ConstantTimeEqual(HmacSha256(key, body), std::string_view(*bytes).substr(body.size()))) return std::nullopt;
    try {
        WireReader reader(View(body));
        // A braced list is evaluated from left to right, so the account is read before the name,
        // as Sign wrote them.
        RoomTicket ticket{.account = std::string(Text(reader.Block())), .name = std::string(Text(reader.Block()))};
        ticket.address = reader.Unsigned();
        ticket.newcomer = reader.Unsigned() != 0;
        ticket.serial = reader.Unsigned();
        ticket.expiresAt = reader.Unsigned();
        // A ticket is already over in the second that it names.
        if (!reader.AtEnd() || ticket.expiresAt <= nowUnixSeconds) return std::nullopt;
        return ticket;
    } catch (const BadMessage&) {
        return std::nullopt;
    }
}

}  // namespace brimbo
