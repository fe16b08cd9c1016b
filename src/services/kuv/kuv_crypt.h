#pragma once

#include <span>
#include <string>
#include <string_view>

/// The support library's names for the cipher of protocol/cipher/cipher_blob.h. Safe on any thread.
namespace brimbo::Kuv::KuvCrypt {

inline constexpr int HMAC_SIZE = 32;

/// The cipher works only with an `ivSize` of 32; any other throws std::invalid_argument.
std::string AESEncrypt256(std::string_view input, std::string_view key, int ivSize);
/// Up to 31 NULs of fill stay on the text. Empty when the blob is malformed or its tag is wrong.
std::string AESDecrypt256(std::string_view input, std::string_view key, int ivSize);

std::string getSha256Hash(std::string_view pw);
void setRandIV(std::span<char> arrIV);
/// Keyed with the hash of `pw`.
std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);
bool checkHmac(std::string_view hmac, std::string_view checkHmac);

}  // namespace brimbo::Kuv::KuvCrypt
