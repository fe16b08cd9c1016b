// The few small files that the game keeps on the device. Each is one line of the GameSecurity codec.
// Nothing here raises: a file that cannot be read counts as absent, and a failed write is logged and leaves the old
// file whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

class PlixNode;

namespace Util {

/// Where the local file of that plain name lives.
std::string PathForDocumentsFile(std::string_view filename);

/// Writes `line` as it is.
void WriteEncryToFile(std::string_view line, std::string_view filename);
/// The first line as it is; nothing for a missing or empty file.
std::optional<std::string> ReadEncryFromFile(std::string_view filename);

void WriteStringToFile(std::string_view text, std::string_view filename);
/// Nothing happens when there is no such file.
void RemoveLocalFile(std::string_view filename);
/// Clears what a save that was cut short left beside the files. Call it at start, before the first save.
void RemoveDrafts();
/// The text, even when its checksum is wrong; empty when the line is cut short.
std::optional<std::string> ReadStringFromFile(std::string_view filename);

void WriteXmlToFile(const PlixNode& root, std::string_view filename);
/// Hands the file's root element to `read`. False when there is no file, it does not parse, or `read` meets a bad
/// number; so read into locals, and keep them only on true.
bool ReadXmlFromFile(std::string_view filename, const std::function<void(const PlixNode&)>& read);

}  // namespace Util
}  // namespace brimbo
