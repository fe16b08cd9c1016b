#include "protocol/backend/display_name.h"

#include <re2/re2.h>
#include <unicode/uchar.h>

#include "base/text.h"
#include "protocol/backend/name_characters.h"
#include "protocol/backend/unicode_forms.h"

namespace brimbo::backend {
namespace {

// RFC 8266 applies its rules again until the name stops changing, and refuses a name that has not after three more.
constexpr int MOST_ROUNDS = 4;
// Ten times what the longest name takes. A longer text is no name, and costs nothing to refuse: NFKC can make a text
// eighteen times longer, and a room code or a rename is checked while others wait.
constexpr size_t LONGEST_TEXT_BYTES = 256;

// Every blank becomes U+0020; then there is none at either end, and none beside another.
std::string SpacesMapped(std::string_view name) {
    std::u32string mapped;
    for (const char32_t c : Text::ToUtf32(name)) {
        const bool blank = c == U' ' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
        if (!blank) {
            mapped.push_back(c);
        } else if (!mapped.empty() && mapped.back() != U' ') {
            mapped.push_back(U' ');
        }
    }
    if (!mapped.empty() && mapped.back() == U' ') mapped.pop_back();
    return Text::ToUtf8(mapped);
}

// The skeletons of the hex digits of either case, twenty of them.
const RE2& PlayerCodeShape() {
    static const RE2 shape = [] {
        std::string digits;
        for (const char digit : std::string_view("0123456789abcdef")) {
            digits += (digits.empty() ? "" : "|") + RE2::QuoteMeta(SkeletonOfDisplayName(std::string(1, digit)));
        }
        return "(?:" + digits + "){" + std::to_string(PLAYER_CODE_DIGITS) + "}";
    }();
    return shape;
}

}  // namespace

std::optional<std::string> PrepareDisplayName(std::string_view name) {
    if (name.size() > LONGEST_TEXT_BYTES || !Text::IsValidUtf8(name)) return std::nullopt;
    std::string prepared(name);
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        std::string next = NfkcKeepingHangulLetters(SpacesMapped(prepared));
        if (next == prepared) return prepared;
        prepared = std::move(next);
    }
    return std::nullopt;
}

NAME_FAULT FaultOfDisplayName(std::string_view prepared) {
    if (PrepareDisplayName(prepared) != prepared) return NAME_FAULT::UNCLEAR;
    const std::u32string name = Text::ToUtf32(prepared);
    for (size_t at = 0; at < name.size(); ++at) {
        if (!MayStandAt(name, at)) return NAME_FAULT::UNCLEAR;
    }
    return RE2::FullMatch(SkeletonOfDisplayName(prepared), PlayerCodeShape()) ? NAME_FAULT::LIKE_PLAYER_CODE
                                                                              : NAME_FAULT::NONE;
}

std::string FoldDisplayName(std::string_view name) {
    const std::optional<std::string> prepared = PrepareDisplayName(name);
    return prepared ? SpacesMapped(NfkcCasefold(*prepared)) : std::string(name);
}

std::string SkeletonOfDisplayName(std::string_view name) {
    const std::optional<std::string> prepared = PrepareDisplayName(name);
    return prepared ? ConfusableSkeleton(FoldDisplayName(ConfusableSkeleton(*prepared))) : std::string(name);
}

}  // namespace brimbo::backend
