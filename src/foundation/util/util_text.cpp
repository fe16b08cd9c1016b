// Util's conversions between numbers and text.
#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "foundation/util/parse_number.h"
#include "foundation/util/util.h"
#include "protocol/cipher/base64.h"

namespace brimbo::Util {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

// Takes code points or raw bytes. Each element of 0x80 or more becomes one "?", so the result has
// as many characters as the input has elements.
template <class Characters>
std::string ToAscii(const Characters& characters) {
    std::string ascii;
    for (const char32_t c : characters) ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    // Low byte first: "A" becomes 0x41, 0x00.
    for (const char16_t unit : Text::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // The casts to uint8_t keep a byte of 0x80 or more from being sign-extended into the other
        // half of the unit.
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
    }
    // An odd byte left at the end becomes the replacement character instead of being dropped.
    if (!bytes.empty()) units += u'\uFFFD';
    return Text::ToUtf8(units);
}

std::string EmailPattern() {
    // RE2's \w is ASCII only, and addresses may use any script.
    const std::string word = R"([\p{L}\p{Nd}\p{Pc}-])";
    // One number of an IPv4 address, 0 to 255, leading zeros allowed.
    const std::string octet = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    // Either pieces joined by dots, a single ASCII letter, or at least two word characters.
    const std::string name = "(" + word + R"(+\.)+)" + word + "+|[a-zA-Z]|" + word + "{2,}";
    const std::string address = octet + R"((\.)" + octet + "){3}";
    const std::string domain = "([a-zA-Z]+" + word + R"(+\.)+[a-zA-Z]{2,4})";
    // The parentheses confine each "|" to its own side of the "@".
    return "(" + name + ")@(" + address + "|" + domain + ")";
}

}  // namespace

std::string TimeToStringMS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
}

std::string TimeToStringHMS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds split into 1 hour and a rest of 125, which TimeToStringMS writes as "02:05".
    // The rest is below an hour, so its minutes stay below 60.
    return fmt::format("{:02}:{}", seconds / HOUR, TimeToStringMS(seconds % HOUR));
}

std::string SecTimeToStringHMS(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}h {:02}m {:02}s", whole / HOUR, whole % HOUR / MINUTE, whole % MINUTE);
}

std::string IntToCommaString(int64_t number) {
    constexpr size_t GROUP = 3;
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the positions still to be visited valid: "-1234567" becomes
    // "-1234,567", then "-1,234,567". Counting from firstDigit keeps a comma from landing right
    // behind the minus sign.
    for (size_t end = text.size(); end > firstDigit + GROUP; end -= GROUP) text.insert(end - GROUP, ",");
    return text;
}

int64_t UpInt(int64_t origin, int headCount) {
    // The limit must not fall below 1: the loop never takes a positive number below 1, so a
    // smaller limit would never be reached.
    const float limit = std::pow(10.0f, static_cast<float>(std::max(headCount, 0)));
    uint64_t scale = 1;
    // With two leading digits the limit is 100: 45000 goes to 4501, 451 and 46 while the scale
    // grows to 1000, giving 46000. A number equal to the limit is left alone, so 100 stays 100.
    for (; static_cast<float>(origin) > limit; scale *= 10) origin = origin / 10 + 1;
    // Multiplied as unsigned, where overflow wraps instead of being undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(origin) * scale);
}

int ToInt(std::string_view value) {
    return ParseNumber<int>(value).value_or(0);
}

int VersionToInt(std::string_view version) {
    int64_t result = 0;
    for (const std::string& piece : Text::Split(version, '.')) {
        // "1.3.2" runs through 1, 103 and 10302. Clamping at every step keeps the 64-bit product
        // from overflowing, however many pieces there are.
        result = std::clamp<int64_t>(result * 100 + ToInt(piece), INT_MIN, INT_MAX);
    }
    return static_cast<int>(result);
}

std::string Base64Encoding(std::string_view text, TEXT_ENCODING encoding) {
    if (encoding == TEXT_ENCODING::UTF16) return EncodeBase64(ToUtf16Bytes(text));
    if (encoding == TEXT_ENCODING::ASCII) return EncodeBase64(ToAscii(Text::ToUtf32(text)));
    return EncodeBase64(text);
}

std::string Base64Decoding(std::string_view text, TEXT_ENCODING encoding) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    // An empty result is valid and differs from a failed decoding, which is why DecodeBase64's
    // optional is tested and not its text.
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    if (encoding == TEXT_ENCODING::UTF16) return FromUtf16Bytes(*bytes);
    if (encoding == TEXT_ENCODING::ASCII) return ToAscii(std::basic_string<uint8_t>(bytes->begin(), bytes->end()));
    return Text::ToUtf8(Text::ToUtf32(*bytes));
}

bool ValidateEmail(std::string_view email) {
    // Compiled on the first call and kept, as building the pattern costs far more than matching.
    static const RE2 PATTERN(EmailPattern());
    return RE2::FullMatch(re2::StringPiece(email.data(), email.size()), PATTERN);
}

}  // namespace brimbo::Util
