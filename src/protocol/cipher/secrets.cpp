/*
 * Wraps OpenSSL's hashing, comparison and random generator for raw bytes held in std::string, and
 * throws std::runtime_error when a hash or random bytes cannot be had.
 */
#include "protocol/cipher/secrets.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "protocol/cipher/raw_bytes.h"

namespace brimbo {
namespace {

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string(what) + " is not available");
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string hash(SHA256_SIZE, '\0');
    Require(SHA256(ReadableBytes(bytes), bytes.size(), WritableBytes(hash)) != nullptr, "SHA-256");
    return hash;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string tag(SHA256_SIZE, '\0');
    const unsigned char* written = HMAC(EVP_sha256(), ReadableBytes(key), static_cast<int>(key.size()),
                                        ReadableBytes(bytes), bytes.size(), WritableBytes(tag), nullptr);
    Require(written != nullptr, "HMAC");
    return tag;
}

bool ConstantTimeEqual(std::string_view left, std::string_view right) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must be compared
    // first.
    return left.size() == right.size() && CRYPTO_memcmp(ReadableBytes(left), ReadableBytes(right), left.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte such as 0xF0 would shift to a negative
        // index. The mask in the next line needs no cast.
        hex += DIGITS[static_cast<unsigned char>(byte) >> 4];
        hex += DIGITS[byte & 0xF];
    }
    return hex;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Only a result of 1 means success; otherwise this throws, and the zeros in the buffer are
    // never handed out as random.
    Require(RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) == 1, "the secure random generator");
    return bytes;
}

std::string SecureRandomHex(size_t digits) {
    // An odd count rounds up to whole bytes and is then cut: 5 digits take 3 bytes, which give 6
    // digits.
    return ToHex(SecureRandomBytes((digits + 1) / 2)).substr(0, digits);
}

}  // namespace brimbo
