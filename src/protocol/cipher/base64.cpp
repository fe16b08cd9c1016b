#include "protocol/cipher/base64.h"

#include <openssl/evp.h>

#include "base/text.h"
#include "protocol/cipher/raw_bytes.h"

namespace brimbo {

std::string EncodeBase64(std::string_view bytes) {
    // OpenSSL also writes a closing NUL, for which a std::string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), ReadableBytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    text = Text::Trim(text);
    // OpenSSL takes "=" anywhere, and counts it as data.
    const std::string_view fill = text.substr(std::min(text.find_first_not_of(ALPHABET), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(fill)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty()) EVP_DecodeBlock(WritableBytes(bytes), ReadableBytes(text), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - fill.size());
    return bytes;
}

}  // namespace brimbo
