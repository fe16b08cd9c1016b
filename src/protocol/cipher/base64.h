#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

/// The RFC 4648 alphabet, filled with "=", on one line.
std::string EncodeBase64(std::string_view bytes);

/// White space around the text is ignored. Nothing when it is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace brimbo
