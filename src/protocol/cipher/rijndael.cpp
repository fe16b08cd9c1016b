/*
 * Encrypts and decrypts single 32-byte blocks. The substitution tables are worked out at compile
 * time from field arithmetic, and the constructor expands the key into fifteen round keys. Encrypt
 * uses those from first to last and Decrypt from last to first, undoing each step in turn. Neither
 * changes the object, and chaining blocks is left to the caller.
 */
#include "protocol/cipher/rijndael.h"

#include <algorithm>
#include <bit>

namespace brimbo {
namespace {

// A block is eight columns of four bytes, stored column by column.
constexpr size_t ROWS = 4;
constexpr size_t COLUMNS = Rijndael256::BLOCK_SIZE / ROWS;

using Block = Rijndael256::Block;
using Column = std::array<uint8_t, ROWS>;
using ByteTable = std::array<uint8_t, 256>;
using RowShifts = std::array<size_t, ROWS>;

constexpr RowShifts SHIFTS{0, 1, 3, 4};
// Moving a row on by the remaining columns brings it back: 1 + 7, 3 + 5 and 4 + 4 all make the
// full eight.
constexpr RowShifts INVERSE_SHIFTS{0, COLUMNS - 1, COLUMNS - 3, COLUMNS - 4};
constexpr Column MIX{2, 3, 1, 1};
constexpr Column INVERSE_MIX{14, 11, 13, 9};

// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t value, uint8_t factor) {
    uint8_t product = 0;
    for (; factor != 0; factor >>= 1) {
        product ^= static_cast<uint8_t>((factor & 1) * value);
        // Doubling drops the top bit and folds it back in as 0x1B: 0x80 becomes 0x1B.
        value = static_cast<uint8_t>((value << 1) ^ ((value >> 7) * 0x1B));
    }
    return product;
}

constexpr uint8_t Affine(uint8_t value) {
    return value ^ std::rotl(value, 1) ^ std::rotl(value, 2) ^ std::rotl(value, 3) ^ std::rotl(value, 4) ^ 0x63;
}

// The powers of 3 visit every non-zero element, and the powers of its inverse visit their inverses in step.
constexpr ByteTable MakeSBox() {
    constexpr uint8_t INVERSE_OF_3 = 0xF6;
    // Zero has no inverse and the loop never reaches it, so its entry is set here, to 0x63.
    ByteTable box{Affine(0)};
    uint8_t element = 1;
    uint8_t inverse = 1;
    // The test comes last because the walk starts at 1 and is over when it returns there, after
    // 255 steps. The first step sets box[1] to Affine(1), which is 0x7C.
    do {
        box[element] = Affine(inverse);
        element = Multiply(element, 3);
        inverse = Multiply(inverse, INVERSE_OF_3);
    } while (element != 1);
    return box;
}

// Works only for a table in which every value occurs once, as in the S-box.
constexpr ByteTable Invert(const ByteTable& table) {
    ByteTable inverse{};
    for (size_t i = 0; i < table.size(); ++i) inverse[table[i]] = static_cast<uint8_t>(i);
    return inverse;
}

constexpr ByteTable S_BOX = MakeSBox();
constexpr ByteTable INVERSE_S_BOX = Invert(S_BOX);

template <class Bytes>
Bytes Substitute(Bytes bytes, const ByteTable& table) {
    for (uint8_t& byte : bytes) byte = table[byte];
    return bytes;
}

Block ShiftRows(const Block& block, const RowShifts& shifts) {
    Block shifted;
    // Each byte comes from its own row, some columns further on. With SHIFTS, byte 1 takes byte 5
    // and byte 3 takes byte 19; with INVERSE_SHIFTS, byte 5 takes (5 + 28) % 32, byte 1 again.
    for (size_t i = 0; i < block.size(); ++i) shifted[i] = block[(i + ROWS * shifts[i % ROWS]) % block.size()];
    return shifted;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block mixed{};
    for (size_t i = 0; i < block.size(); ++i) {
        const size_t top = i - i % ROWS;
        // The factors start at the byte's own row and wrap within the column. With MIX, row 1
        // becomes 2 * row 1 ^ 3 * row 2 ^ row 3 ^ row 0.
        for (size_t step = 0; step < ROWS; ++step) mixed[i] ^= Multiply(block[top + (i + step) % ROWS], factors[step]);
    }
    return mixed;
}

// Key and block are the same size, so one step of the key schedule gives exactly one round key.
Block NextRoundKey(Block key, uint8_t roundConstant) {
    Column carry;
    // The last column, turned by one byte: bytes 29, 30, 31, 28.
    std::rotate_copy(key.end() - ROWS, key.end() - ROWS + 1, key.end(), carry.begin());
    carry = Substitute(carry, S_BOX);
    carry[0] ^= roundConstant;
    for (size_t column = 0; column < COLUMNS; ++column) {
        // A key of this size takes a second substitution halfway, without the turn or the
        // constant.
        if (column == COLUMNS / 2) carry = Substitute(carry, S_BOX);
        // The carry becomes the column just made, so each new column depends on the one before it.
        for (size_t row = 0; row < ROWS; ++row) carry[row] = key[column * ROWS + row] ^= carry[row];
    }
    return key;
}

}  // namespace

Block Xor(Block left, const Block& right) {
    for (size_t i = 0; i < left.size(); ++i) left[i] ^= right[i];
    return left;
}

Rijndael256::Rijndael256(const Block& key) {
    _roundKeys[0] = key;
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= ROUNDS; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // The constants run 1, 2, 4 up to 128; the ninth wraps to 0x1B.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, _roundKeys[0]);
    for (size_t round = 1; round <= ROUNDS; ++round) {
        block = ShiftRows(Substitute(block, S_BOX), SHIFTS);
        // The last round skips the mixing, and Decrypt must skip the unmixing in that same round.
        block = Xor(round < ROUNDS ? MixColumns(block, MIX) : block, _roundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    // The unsigned counter stops at 1, and the first round key is taken off after the loop.
    for (size_t round = ROUNDS; round >= 1; --round) {
        block = Xor(block, _roundKeys[round]);
        block = ShiftRows(round < ROUNDS ? MixColumns(block, INVERSE_MIX) : block, INVERSE_SHIFTS);
        block = Substitute(block, INVERSE_S_BOX);
    }
    return Xor(block, _roundKeys[0]);
}

}  // namespace brimbo
