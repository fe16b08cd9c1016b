#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace brimbo {

/// Rijndael with a 256-bit block and a 256-bit key. AES kept only the 128-bit block of this family, so OpenSSL has no
/// cipher that the maker's backend could read.
class Rijndael256 {
public:
    static constexpr size_t BLOCK_SIZE = 32;
    using Block = std::array<uint8_t, BLOCK_SIZE>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr size_t ROUNDS = 14;

    std::array<Block, ROUNDS + 1> _roundKeys{};
};

Rijndael256::Block Xor(Rijndael256::Block left, const Rijndael256::Block& right);

}  // namespace brimbo
