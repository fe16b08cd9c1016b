/*
 * Turns text into one Base64 line and back. The encoder draws a key, scrambles each byte with a
 * running mask and a key byte, and puts a 12-byte header with the hidden key and checksum before
 * the body. The decoder checks the lengths, recovers key and checksum from the header, then undoes
 * the scrambling and compares sums. Both sides must step through masks, key bytes and the four
 * scrambling forms in the same order, so a change to one needs its mirror in the other.
 */
#include "foundation/files/game_security.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <random>

#include "base/text.h"
#include "protocol/cipher/base64.h"

namespace brimbo {
namespace {

using Byte = uint8_t;

// Changing any of these makes every player's saved files unreadable.
constexpr Byte KEY_MASK = 0x6B;
constexpr std::array<Byte, 4> CHECK_MASKS = {0xB2, 0x1D, 0x74, 0xC9};
constexpr Byte MASK_START = 17;
constexpr Byte MASK_STEP = 6;
constexpr Byte FIRST_WRAP = 251;
constexpr Byte FIRST_RESTART = 4;
constexpr Byte SECOND_WRAP = 250;
constexpr Byte SECOND_RESTART = 5;
// Up to this sum, adding the largest byte, 0xFF, gives at most 0xFFFF'FFFF and cannot overflow.
// Above it, the sum starts again from the current byte.
constexpr uint32_t CHECKSUM_BOUND = 0xFFFF'FF00;

static_assert((FIRST_WRAP - MASK_START) % MASK_STEP == 0 && (SECOND_WRAP - FIRST_RESTART) % MASK_STEP == 0 &&
                  (FIRST_WRAP - SECOND_RESTART) % MASK_STEP == 0,
              "the running mask has to meet a wrap point before it leaves the byte range");

// Exchanges the two halves of a byte, 0x2F to 0xF2, and so undoes itself. It takes an int because
// ^ on bytes yields one.
Byte Swap(int value) {
    return std::rotl(static_cast<Byte>(value), 4);
}

// From 17 the mask climbs to 251 in 39 steps, goes on from 4 to 250, then from 5 to 251, and so
// on. The second climb passes 17 again, so the masks repeat every 84 bytes.
Byte NextMask(Byte mask) {
    if (mask == FIRST_WRAP) return FIRST_RESTART;
    if (mask == SECOND_WRAP) return SECOND_RESTART;
    return static_cast<Byte>(mask + MASK_STEP);
}

uint32_t Checksum(GameSecurity::Bytes plain) {
    uint32_t sum = 0;
    for (const Byte byte : plain) sum = sum <= CHECKSUM_BOUND ? sum + byte : byte;
    return sum;
}

// With masked 0x12 and key 0x34, the four positions give 0x15, 0x51, 0x62 and 0x26. Unscramble
// must invert each case under the same number.
Byte Scramble(size_t position, Byte masked, Byte key) {
    switch (position % 4) {
        case 0: return Swap(masked) ^ key;
        case 1: return Swap(Swap(masked) ^ key);
        case 2: return Swap(masked ^ key);
        default: return masked ^ key;
    }
}

Byte Unscramble(size_t position, Byte stored, Byte key) {
    switch (position % 4) {
        case 0: return Swap(stored ^ key);
        case 1: return Swap(Swap(stored) ^ key);
        case 2: return Swap(stored) ^ key;
        default: return stored ^ key;
    }
}

/// What byte `index` of the checksum is hidden under in the header.
Byte ChecksumCover(const GameSecurity::Key& key, size_t index) {
    return key[index] ^ key[index + CHECK_MASKS.size()] ^ CHECK_MASKS[index];
}

// A view, not a copy: the text has to outlive the result.
GameSecurity::Bytes AsBytes(std::string_view text) {
    return {reinterpret_cast<const Byte*>(text.data()), text.size()};
}

std::string_view AsText(GameSecurity::Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string WithoutSpace(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return kept;
}

/// Malformed bytes become U+FFFD.
std::string RepairUtf8(std::string_view text) {
    return Text::ToUtf8(Text::ToUtf32(text));
}

}  // namespace

void GameSecurity::Encoder::Converter(std::string_view input, std::string& output) {
    // The repaired text is a temporary that lives until the call returns, long enough for the view
    // of it.
    Converter(AsBytes(RepairUtf8(input)), output);
}

void GameSecurity::Encoder::Converter(Bytes input, std::string& output) {
    Key key{};
    MakeKey(key);
    // Encoding writes by index and does not grow its output, so the room has to be there first.
    _body.resize(input.size());
    Header header{};
    MakeHeader(Encoding(input, _body, key), key, header);

    _outArray.assign(header.begin(), header.end());
    _outArray.insert(_outArray.end(), _body.begin(), _body.end());
    output = EncodeBase64(AsText(_outArray));
}

void GameSecurity::Encoder::MakeKey(Key& key) {
    std::random_device source;
    std::uniform_int_distribution<int> range(KEY_MIN, KEY_MAX);
    for (auto byte = key.begin(); byte != key.end(); ++byte) {
        // Draws again while the byte equals one before it. The range holds 206 values for eight
        // places, so an unused one is always left.
        do {
            *byte = static_cast<Byte>(range(source));
        } while (std::find(key.begin(), byte, *byte) != byte);
    }
}

uint32_t GameSecurity::Encoder::Encoding(Bytes input, std::span<Byte> output, const Key& key) {
    Byte mask = MASK_START;
    for (size_t p = 0; p < input.size(); ++p, mask = NextMask(mask)) {
        output[p] = Scramble(p, input[p] ^ mask, key[p % KEY_SIZE]);
    }
    return Checksum(input);
}

void GameSecurity::Encoder::MakeHeader(uint32_t checksum, const Key& key, Header& header) {
    // The halves are swapped after masking, so FindKey swaps first and unmasks second: 0x21
    // becomes 0x4A, is stored as 0xA4 and comes back. The checksum follows, lowest byte first.
    for (size_t i = 0; i < KEY_SIZE; ++i) header[i] = Swap(key[i] ^ KEY_MASK);
    for (size_t i = 0; i < CHECK_MASKS.size(); ++i) {
        header[KEY_SIZE + i] = static_cast<Byte>(checksum >> (8 * i)) ^ ChecksumCover(key, i);
    }
}

void GameSecurity::Decoder::Converter(std::string_view input, std::string& output, bool& error) {
    output.clear();
    Converter(input, error);
    // Only `output` is repaired; Array() still gives the bytes as they were decoded.
    output = RepairUtf8(AsText(_array));
}

void GameSecurity::Decoder::Converter(Bytes input, bool& error) {
    Converter(AsText(input), error);
}

void GameSecurity::Decoder::Converter(std::string_view input, bool& error) {
    _array.clear();
    // Stands for the early return and the throw below; only a matching checksum clears it.
    error = true;
    const std::optional<std::string> record = DecodeBase64(WithoutSpace(input));
    if (!record) throw std::invalid_argument("The text is not Base64");
    const size_t sizePlusOne = DataDecodeSize(input);
    // Past this line the record holds a full header and the promised body, which the copy and the
    // subspan below rely on.
    if (sizePlusOne == 0 || record->size() < HEADER_SIZE + sizePlusOne - 1) return;

    Header header{};
    std::copy_n(record->begin(), HEADER_SIZE, header.begin());
    Key key{};
    const uint32_t stored = FindKey(header, key);
    _array.resize(sizePlusOne - 1);
    error = Decoding(AsBytes(*record).subspan(HEADER_SIZE, _array.size()), _array, key) != stored;
}

size_t GameSecurity::Decoder::DataDecodeSize(std::string_view input) {
    const auto contains = [input](std::string_view fill) { return input.find(fill) != std::string_view::npos; };
    // 16 characters without padding give 12 - 12 + 1 = 1, an empty body; 20 ending in "==" give 15
    // - 14 + 1 = 2, a body of one byte. The added one keeps an empty body apart from the 0 for
    // failure.
    const size_t overhead = HEADER_SIZE + (contains("==") ? 2 : contains("=") ? 1 : 0);
    const size_t capacity = input.size() / 4 * 3;
    return capacity < overhead ? 0 : capacity - overhead + 1;
}

uint32_t GameSecurity::Decoder::FindKey(const Header& header, Key& key) {
    for (size_t i = 0; i < KEY_SIZE; ++i) key[i] = Swap(header[i]) ^ KEY_MASK;
    uint32_t checksum = 0;
    for (size_t i = 0; i < CHECK_MASKS.size(); ++i) {
        checksum |= static_cast<uint32_t>(header[KEY_SIZE + i] ^ ChecksumCover(key, i)) << (8 * i);
    }
    return checksum;
}

uint32_t GameSecurity::Decoder::Decoding(Bytes input, std::span<Byte> output, const Key& key) {
    Byte mask = MASK_START;
    for (size_t p = 0; p < input.size(); ++p, mask = NextMask(mask)) {
        output[p] = Unscramble(p, input[p], key[p % KEY_SIZE]) ^ mask;
    }
    return Checksum(output.first(input.size()));
}

bool GameSecurity::Decoder::CheckStringCompare(Bytes bytes, std::string_view text) {
    // Digits are compared in upper case, so "0a-ff" does not match; no bytes match only an empty
    // text.
    return fmt::format("{:02X}", fmt::join(bytes, "-")) == text;
}

}  // namespace brimbo
