/*
 * Seals a text into a Base64 blob and opens it again. Sealing hashes the pass phrase into a key,
 * encrypts in a chain of blocks, and appends the IV and a tag over the cipher text. Opening cuts
 * the same layout from the end, where the trailer has a fixed size, and decrypts only once the tag
 * matches.
 */
#include "protocol/cipher/cipher_blob.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/cipher/base64.h"
#include "protocol/cipher/rijndael.h"
#include "protocol/cipher/secrets.h"

namespace brimbo {
namespace {

using Block = Rijndael256::Block;
constexpr size_t BLOCK_SIZE = Rijndael256::BLOCK_SIZE;
constexpr size_t TRAILER_SIZE = BLOB_IV_SIZE + SHA256_SIZE;

// The block at the start of the bytes, filled with zeros when they run short.
Block BlockAt(std::string_view bytes) {
    Block block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), BLOCK_SIZE), block.begin());
    return block;
}

// CBC: each plain block is mixed with the cipher block before it, the first with the IV. A text of
// 33 bytes gives 64, one of 32 stays at 32, and an empty one gives nothing.
std::string EncryptChain(std::string_view plain, const Rijndael256& cipher, Block previous) {
    std::string encrypted;
    for (size_t at = 0; at < plain.size(); at += BLOCK_SIZE) {
        previous = cipher.Encrypt(Xor(BlockAt(plain.substr(at)), previous));
        encrypted.append(previous.begin(), previous.end());
    }
    return encrypted;
}

std::string DecryptChain(std::string_view encrypted, const Rijndael256& cipher, Block previous) {
    std::string plain;
    for (size_t at = 0; at < encrypted.size(); at += BLOCK_SIZE) {
        const Block current = BlockAt(encrypted.substr(at));
        const Block decrypted = Xor(cipher.Decrypt(current), previous);
        plain.append(decrypted.begin(), decrypted.end());
        // The chain continues from the cipher block, not from the decrypted one.
        previous = current;
    }
    return plain;
}

}  // namespace

std::string SealBlob(std::string_view plain, std::string_view passPhrase) {
    return SealBlob(plain, passPhrase, SecureRandomBytes(BLOB_IV_SIZE));
}

std::string SealBlob(std::string_view plain, std::string_view passPhrase, std::string_view iv) {
    // BlockAt would quietly fill a short IV with zeros, so its size is checked here.
    if (iv.size() != BLOB_IV_SIZE) throw std::invalid_argument("the IV of a cipher blob has 32 bytes");
    const std::string key = Sha256(passPhrase);
    const std::string encrypted = EncryptChain(plain, Rijndael256(BlockAt(key)), BlockAt(iv));
    return EncodeBase64(encrypted + std::string(iv) + HmacSha256(key, encrypted));
}

std::optional<std::string> OpenBlob(std::string_view blob, std::string_view passPhrase) {
    const std::optional<std::string> decoded = DecodeBase64(blob);
    // The trailer is two blocks long, so a whole number of blocks overall leaves whole blocks of
    // cipher text. Exactly 64 bytes is an empty text.
    if (!decoded || decoded->size() < TRAILER_SIZE || decoded->size() % BLOCK_SIZE != 0) return std::nullopt;
    const std::string_view bytes = *decoded;
    const std::string_view encrypted = bytes.substr(0, bytes.size() - TRAILER_SIZE);
    const std::string key = Sha256(passPhrase);
    if (!ConstantTimeEqual(HmacSha256(key, encrypted), bytes.substr(bytes.size() - SHA256_SIZE))) return std::nullopt;
    return DecryptChain(encrypted, Rijndael256(BlockAt(key)), BlockAt(bytes.substr(encrypted.size())));
}

// For an empty or all-zero text the search gives npos, and npos + 1 wraps to 0, which leaves an
// empty view. Zeros that ended the original text are cut as well.
std::string_view WithoutZeroFill(std::string_view plain) {
    return plain.substr(0, plain.find_last_not_of('\0') + 1);
}

}  // namespace brimbo
