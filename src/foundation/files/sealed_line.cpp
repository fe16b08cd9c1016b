#include "foundation/files/sealed_line.h"

#include "base/text.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::SealedLine {
namespace {

constexpr std::string_view DIGEST_MARK = "sha256:";
constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

std::string DigestLine(std::string_view line) {
    return std::string(DIGEST_MARK) + ToHex(Sha256(line));
}

/// A file of the older form: one line, which holds nothing but Base64, ended by a line break or by the file's end.
std::optional<std::string> OpenUnsealed(std::string_view contents) {
    if (contents.ends_with('\n')) contents.remove_suffix(1);
    if (contents.empty() || contents.find_first_not_of(BASE64) != std::string_view::npos) return std::nullopt;
    return std::string(contents);
}

}  // namespace

std::string Seal(std::string_view line) {
    return fmt::format("{}\n{}\n", line, DigestLine(line));
}

std::optional<std::string> Open(std::string_view contents) {
    const std::vector<std::string> lines = Text::Split(contents, '\n');
    if (lines.size() <= 2) return OpenUnsealed(contents);
    // Seal's form exactly: two lines, each ended by its break, and nothing after them.
    if (lines.size() != 3 || !lines[2].empty() || !lines[1].starts_with(DIGEST_MARK)) return std::nullopt;
    if (lines[1] != DigestLine(lines[0])) return std::nullopt;
    return lines[0];
}

}  // namespace brimbo::SealedLine
