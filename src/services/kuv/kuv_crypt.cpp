#include "services/kuv/kuv_crypt.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/cipher/cipher_blob.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::Kuv::KuvCrypt {
namespace {

static_assert(HMAC_SIZE == SHA256_SIZE);

void CheckIvSize(int ivSize) {
    if (ivSize != BLOB_IV_SIZE) throw std::invalid_argument("the IV must be as long as a cipher block");
}

}  // namespace

std::string AESEncrypt256(std::string_view input, std::string_view key, int ivSize) {
    CheckIvSize(ivSize);
    return SealBlob(input, key);
}

std::string AESDecrypt256(std::string_view input, std::string_view key, int ivSize) {
    CheckIvSize(ivSize);
    return OpenBlob(input, key).value_or("");
}

std::string getSha256Hash(std::string_view pw) {
    return Sha256(pw);
}

void setRandIV(std::span<char> arrIV) {
    std::ranges::copy(SecureRandomBytes(arrIV.size()), arrIV.begin());
}

std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
    return HmacSha256(getSha256Hash(pw), challenge);
}

bool checkHmac(std::string_view hmac, std::string_view checkHmac) {
    return ConstantTimeEqual(hmac, checkHmac);
}

}  // namespace brimbo::Kuv::KuvCrypt
