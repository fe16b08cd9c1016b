// Small helpers that every part of the game uses. The local files are in foundation/files/local_files.h, and the
// helpers that look at the pitch are in match/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/math.h"
#include "foundation/enum_names.h"

namespace brimbo {

class SceneObject;

/// UTF16 is little-endian. ASCII turns every other character into "?".
enum class TEXT_ENCODING { UTF8, UTF16, ASCII };

namespace Util {

/// "01:05". Negative times count as 0, and the leading field has no cap.
std::string TimeToStringMS(int64_t seconds);
/// "01:02:05"
std::string TimeToStringHMS(int64_t seconds);
/// "01h 02m 05s"
std::string SecTimeToStringHMS(float seconds);
/// "-1,000"
std::string IntToCommaString(int64_t number);
/// Rounds up to `headCount` leading digits. Every dropped digit rounds up, even a zero: 45000 gives 46000.
int64_t UpInt(int64_t origin, int headCount);

/// 0 for text that is not a 32-bit integer.
int ToInt(std::string_view value);
/// "1.3.2" gives 10302.
int VersionToInt(std::string_view version);
std::string Base64Encoding(std::string_view text, TEXT_ENCODING encoding = TEXT_ENCODING::UTF8);
/// Text that is not Base64 raises std::invalid_argument.
std::string Base64Decoding(std::string_view text, TEXT_ENCODING encoding = TEXT_ENCODING::UTF8);
bool ValidateEmail(std::string_view email);

/// Every value of an enumeration that has an EnumTable.
template <class Enum>
constexpr auto EnumValues() {
    std::array<Enum, EnumTable<Enum>::ENTRIES.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = EnumTable<Enum>::ENTRIES[i].first;
    return values;
}

/// The device's local time in seconds since the start of year 1.
int64_t GetSystemTime();
int64_t GetSystemTimeMS();

/// The first descendant of that name, depth first, active or not; null when there is none.
SceneObject* FindDepthChild(const SceneObject& parent, std::string_view name);

/// Degrees between two unit vectors.
float GetAngle(Vec3 start, Vec3 end);
/// 1 when `targetDir` lies to the right of `fwd`, -1 to the left, 0 in line.
int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
/// Degrees from `fwd` to `targetDir`, clockwise seen from above: 0 up to 360.
float ContAngle(Vec3 fwd, Vec3 targetDir);

/// Opens the game's page in the store: the "review" link of the settings, followed by the application's identifier.
void ReviewPopup();

}  // namespace Util
}  // namespace brimbo
