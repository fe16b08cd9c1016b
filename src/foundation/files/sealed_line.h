// The form of a kept file: its codec line, and under it a line with the SHA-256 of that line. The codec's own sum is
// a byte sum that misses many small changes; the digest misses none that a disk or a careless editor makes. A game
// of an older version reads the first line alone, and a file that it wrote, which has no second line, still opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimbo::SealedLine {

/// The file's whole contents for `line`.
std::string Seal(std::string_view line);
/// The codec line of a file's contents: when its digest matches, or when it is of the older form, a single line of
/// Base64 and nothing after it. Nothing for anything else.
std::optional<std::string> Open(std::string_view contents);

}  // namespace brimbo::SealedLine
