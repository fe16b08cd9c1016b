#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The envelope of everything said to and by the maker's backend: Base64 of cipher text, IV and tag. The key is the
// SHA-256 of a shared pass phrase, the cipher is Rijndael256 in CBC mode with zero fill, and the tag is an
// HMAC-SHA256 of the cipher text alone. The IV is outside the tag, so a blob is only ever sent inside TLS.
namespace brimbo {

inline constexpr size_t BLOB_IV_SIZE = 32;

std::string SealBlob(std::string_view plain, std::string_view passPhrase);

/// For known answers: everything else wants the fresh IV of the form above. Throws unless the IV has BLOB_IV_SIZE
/// bytes.
std::string SealBlob(std::string_view plain, std::string_view passPhrase, std::string_view iv);

/// The plain text with its zero fill still on. Nothing when the blob is malformed or its tag is wrong.
std::optional<std::string> OpenBlob(std::string_view blob, std::string_view passPhrase);

std::string_view WithoutZeroFill(std::string_view plain);

}  // namespace brimbo
