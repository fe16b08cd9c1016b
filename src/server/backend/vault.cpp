/*
 * Hashes passwords with Argon2id and encrypts short secrets with libsodium's secretbox. Both
 * password calls first lock a slot, which bounds how many hashes use memory at once. Sealed text
 * carries its own nonce, so opening it needs only the key made in the constructor.
 */
#include "server/backend/vault.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "protocol/cipher/base64.h"
#include "protocol/cipher/raw_bytes.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

constexpr size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr size_t SEAL_OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

static_assert(crypto_secretbox_KEYBYTES == SHA256_SIZE);

}  // namespace

// At least one slot, since NextHashSlot() takes a remainder by their number.
Vault::Vault(const std::string& key, const PasswordHashing& hashing)
    : _key(Sha256(key)), _hashing(hashing), _hashSlots(std::max<size_t>(1, hashing.atOnce)) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string Vault::HashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const std::lock_guard slot(NextHashSlot());
    const int status = crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), _hashing.passes,
                                             _hashing.memoryBytes, crypto_pwhash_ALG_ARGON2ID13);
    if (status != 0) throw std::runtime_error("no memory to hash a password");
    // Ends at the terminating zero, leaving out the array's unused tail. The text holds salt and
    // cost, so PasswordMatches() needs no settings.
    return hash.data();
}

bool Vault::PasswordMatches(const std::string& password, const std::string& hash) {
    const std::lock_guard slot(NextHashSlot());
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Vault::Seal(const std::string& secret) const {
    std::string box = SecureRandomBytes(NONCE_SIZE);
    // Nonce, then authentication tag, then ciphertext: 24 + 16 bytes before the secret's own
    // length, so 10 bytes make a box of 50.
    box.resize(SEAL_OVERHEAD + secret.size());
    crypto_secretbox_easy(WritableBytes(box) + NONCE_SIZE, ReadableBytes(secret), secret.size(), ReadableBytes(box),
                          ReadableBytes(_key));
    return EncodeBase64(box);
}

std::optional<std::string> Vault::Unseal(const std::string& sealed) const {
    const std::string box = DecodeBase64(sealed).value_or("");
    // Bad Base64 arrives here as an empty box. Without this check the subtraction below would wrap
    // round.
    if (box.size() < SEAL_OVERHEAD) return std::nullopt;
    std::string secret(box.size() - SEAL_OVERHEAD, '\0');
    const int status = crypto_secretbox_open_easy(WritableBytes(secret), ReadableBytes(box) + NONCE_SIZE,
                                                  box.size() - NONCE_SIZE, ReadableBytes(box), ReadableBytes(_key));
    return status == 0 ? std::optional(secret) : std::nullopt;
}

}  // namespace brimbo::server
