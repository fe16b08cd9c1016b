#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Hashes and secure random values. Raw bytes travel in std::string. Safe on any thread.
namespace brimbo {

inline constexpr size_t SHA256_SIZE = 32;

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Takes the same time wherever two texts of one length differ.
bool ConstantTimeEqual(std::string_view left, std::string_view right);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

std::string SecureRandomBytes(size_t count);
std::string SecureRandomHex(size_t digits);

}  // namespace brimbo
