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

// A file that the player cannot do without (an account, what the maker handed over) is kept twice: each save writes
// the file and then its copy, each whole (write, sync, rename). A save cut short, or a file damaged on the disk later,
// leaves the other to read. Each is sealed with the digest of its line (SealedLine), which every change shows.

enum class KEPT_STATE {
    ABSENT,   ///< Neither the file nor its copy is there.
    READ,     ///< One of them is whole.
    DAMAGED,  ///< Something is there, and nothing of it is whole.
};

struct KeptText {
    KEPT_STATE state = KEPT_STATE::ABSENT;
    std::string text;
};

/// The file and then its copy.
void WriteKeptFile(std::string_view text, std::string_view filename);
/// The text of the file, or else of its copy: the first whose digest and checksum match and that `whole` accepts.
KeptText ReadKeptFile(std::string_view filename, const std::function<bool(std::string_view text)>& whole);
/// Moves what is there of the file and its copy aside, under names that say when, so that nothing writes over them.
void SetAsideKeptFile(std::string_view filename);
void RemoveKeptFile(std::string_view filename);
/// The plain name of the file's copy.
std::string KeptCopyName(std::string_view filename);
/// Hands the file's root element to `read`. False when there is no file, it does not parse, or `read` meets a bad
/// number; so read into locals, and keep them only on true.
bool ReadXmlFromFile(std::string_view filename, const std::function<void(const PlixNode&)>& read);

}  // namespace Util
}  // namespace brimbo
