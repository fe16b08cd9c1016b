/*
 * Packs integers as base-128 digits and floats as four bytes, both lowest first whatever the
 * machine's byte order. Signed and Block build on Unsigned in both directions, so a change to the
 * digit format reaches them too. A reader has to make the same sequence of calls as the writer,
 * since nothing in the packet marks the types.
 */
#include "protocol/rooms/wire.h"

#include <bit>

namespace brimbo {
namespace {

constexpr int DIGIT_BITS = 7;
constexpr uint8_t MORE_DIGITS = 1 << DIGIT_BITS;

}  // namespace

void WireWriter::Unsigned(uint32_t value) {
    // 300 becomes 0xAC 0x02: the cast keeps the low seven bits, and the top bit says that more
    // follow.
    for (; value >= MORE_DIGITS; value >>= DIGIT_BITS) _packet.push_back(static_cast<uint8_t>(value | MORE_DIGITS));
    _packet.push_back(static_cast<uint8_t>(value));
}

// The sign goes into the lowest bit, so that -1 is as short as 1.
void WireWriter::Signed(int32_t value) {
    Unsigned((static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31));
}

void WireWriter::Float(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) _packet.push_back(static_cast<uint8_t>(bits >> shift));
}

void WireWriter::Block(PacketView bytes) {
    Unsigned(static_cast<uint32_t>(bytes.size()));
    _packet.insert(_packet.end(), bytes.begin(), bytes.end());
}

uint32_t WireReader::Unsigned() {
    uint64_t value = 0;
    for (int shift = 0; shift < 32; shift += DIGIT_BITS) {
        const uint8_t digit = Take(1).front();
        value |= static_cast<uint64_t>(digit % MORE_DIGITS) << shift;
        // Five digits carry 35 bits, hence the 64-bit sum; a fifth digit above 15 overflows and
        // ends in the throw.
        if (digit < MORE_DIGITS && value <= UINT32_MAX) return static_cast<uint32_t>(value);
    }
    throw BadMessage("a number has more than 32 bits");
}

int32_t WireReader::Signed() {
    const uint32_t folded = Unsigned();
    // 3 unfolds to -2: it is 1 with all bits flipped.
    return static_cast<int32_t>((folded >> 1) ^ (0U - (folded & 1)));
}

float WireReader::Float() {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(Take(1).front()) << shift;
    return std::bit_cast<float>(bits);
}

PacketView WireReader::Block() {
    return Take(Unsigned());
}

PacketView WireReader::Take(size_t count) {
    if (count > _rest.size()) throw BadMessage("the message ends too soon");
    const PacketView taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
}

}  // namespace brimbo
