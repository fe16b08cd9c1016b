/*
 * Keeps the game's local files in a folder that depends on the platform. Plain files hold one
 * encoded line and are read leniently. Kept files are stricter: the line is sealed as well,
 * written under two names, and read back from the first that passes the seal, the codec's checksum
 * and the caller's own test. Failed writes, removals and renames are logged here and not reported
 * to the caller.
 */
#include "foundation/files/local_files.h"

#include "base/date_time.h"
#include "base/file.h"
#include "base/log.h"
#include "engine/os/device.h"
#include "foundation/files/game_security.h"
#include "foundation/files/sealed_line.h"
#include "foundation/xml/plix_document.h"

namespace brimbo::Util {
namespace {

void ReportUnreadable(std::string_view filename, const std::exception& error) {
    Log::Warning("Ignoring {}: {}", filename, error.what());
}

/// The text of a line whose checksum matches.
std::optional<std::string> WholeText(std::string_view line) {
    // The decoder hands over text even when the checksum differs; here such text is thrown away.
    try {
        std::string text;
        bool damaged = false;
        GameSecurity::Decoder().Converter(line, text, damaged);
        if (!damaged) return text;
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // not a line that this game wrote
    }
    return std::nullopt;
}

// A failed query counts as a missing file, since the error is dropped and no exception is raised.
bool Exists(std::string_view filename) {
    std::error_code error;
    return std::filesystem::exists(PathForDocumentsFile(filename), error);
}

void WriteContents(std::string_view contents, std::string_view filename) {
    try {
        File::Write(PathForDocumentsFile(filename), contents);
    } catch (const std::system_error& error) {
        Log::Error("Could not save {}: {}", filename, error.what());
    }
}

/// The text of a kept file, when its digest and the codec's sum both say that it is whole.
std::optional<std::string> WholeKeptText(std::string_view filename) {
    // The seal is opened first, and only the line it yields goes to the decoder. A missing file
    // ends as no text too.
    const std::optional<std::string> contents = File::Read(PathForDocumentsFile(filename));
    const std::optional<std::string> line = contents ? SealedLine::Open(*contents) : std::nullopt;
    return line ? WholeText(*line) : std::nullopt;
}

void MoveAside(std::string_view filename, std::string_view stamp) {
    // Either file of a pair may be missing, and that is not worth an error in the log.
    if (!Exists(filename)) return;
    const std::string path = PathForDocumentsFile(filename);
    std::error_code error;
    std::filesystem::rename(path, fmt::format("{}.damaged-{}", path, stamp), error);
    if (error) Log::Error("Could not set {} aside: {}", filename, error.message());
}

}  // namespace

std::string PathForDocumentsFile(std::string_view filename) {
    switch (Device::GetPlatform()) {
        case Platform::IOS: return Device::PersistentDataPath().parent_path() / "Documents" / filename;
        case Platform::ANDROID: return Device::PersistentDataPath().parent_path() / filename;
        default: return Device::ApplicationDataPath().parent_path() / filename;
    }
}

void WriteEncryToFile(std::string_view line, std::string_view filename) {
    // ReadEncryFromFile cuts at the first line end, so this newline never reaches the decoder.
    WriteContents(std::string(line) + '\n', filename);
}

std::optional<std::string> ReadEncryFromFile(std::string_view filename) {
    const std::optional<std::string> contents = File::Read(PathForDocumentsFile(filename));
    if (!contents || contents->empty()) return std::nullopt;
    return contents->substr(0, contents->find_first_of("\r\n"));
}

void WriteStringToFile(std::string_view text, std::string_view filename) {
    std::string line;
    GameSecurity::Encoder().Converter(text, line);
    WriteEncryToFile(line, filename);
}

void RemoveLocalFile(std::string_view filename) {
    std::error_code error;
    // A file that is already gone is no error to this call, so nothing is logged for it.
    std::filesystem::remove(PathForDocumentsFile(filename), error);
    if (error) Log::Error("Could not remove {}: {}", filename, error.message());
}

void RemoveDrafts() {
    // The empty name gives the folder with a separator at its end, and parent_path() takes that
    // off.
    File::RemoveDrafts(std::filesystem::path(PathForDocumentsFile("")).parent_path());
}

std::optional<std::string> ReadStringFromFile(std::string_view filename) {
    const std::optional<std::string> line = ReadEncryFromFile(filename);
    if (!line) return std::nullopt;
    try {
        std::string text;
        bool damaged = false;
        // `damaged` does not stop the text from being returned: a wrong checksum still gives what
        // was decoded, and lengths that do not fit give an empty text. Only input that is not
        // Base64 gives none. Callers that need whole text use ReadKeptFile.
        GameSecurity::Decoder().Converter(*line, text, damaged);
        return text;
    } catch (const std::invalid_argument& error) {
        ReportUnreadable(filename, error);
        return std::nullopt;
    }
}

std::string KeptCopyName(std::string_view filename) {
    return std::string(filename) + ".copy";
}

void WriteKeptFile(std::string_view text, std::string_view filename) {
    std::string line;
    GameSecurity::Encoder().Converter(text, line);
    const std::string contents = SealedLine::Seal(line);
    WriteContents(contents, filename);
    // The copy is touched only after the first write has ended, and is still tried when that one
    // failed, so the two files are never being written at once.
    WriteContents(contents, KeptCopyName(filename));
}

// The copy is tried when the main file is missing, fails its checks or is refused by `whole`,
// which sees only text that passed both checks. Nothing is repaired or moved here. DAMAGED means
// that at least one of the files exists but none could be used; ABSENT, that neither was found.
KeptText ReadKeptFile(std::string_view filename, const std::function<bool(std::string_view text)>& whole) {
    bool found = false;
    for (const std::string& name : {std::string(filename), KeptCopyName(filename)}) {
        if (!Exists(name)) continue;
        found = true;
        const std::optional<std::string> text = WholeKeptText(name);
        if (text && whole(*text)) return {KEPT_STATE::READ, *text};
        Log::Warning("{} is damaged", name);
    }
    return {found ? KEPT_STATE::DAMAGED : KEPT_STATE::ABSENT, {}};
}

void SetAsideKeptFile(std::string_view filename) {
    // The time is taken once, so both files get the same ending, such as
    // ".damaged-20300102-030405".
    const DateTime now = DateTime::Now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    MoveAside(filename, stamp);
    MoveAside(KeptCopyName(filename), stamp);
}

// Both have to go: with the copy left behind, ReadKeptFile would bring the removed text back.
void RemoveKeptFile(std::string_view filename) {
    RemoveLocalFile(filename);
    RemoveLocalFile(KeptCopyName(filename));
}

void WriteXmlToFile(const PlixNode& root, std::string_view filename) {
    WriteStringToFile(root.GetXMLString(0), filename);
}

bool ReadXmlFromFile(std::string_view filename, const std::function<void(const PlixNode&)>& read) {
    const std::optional<std::string> text = ReadStringFromFile(filename);
    if (!text) return false;
    try {
        // The document is a temporary that ends with this statement, so `read` should copy what it
        // wants to keep. The two exception types below are also caught when `read` itself throws
        // them; it may then have taken over part of the data although the result is false.
        read(*PlixDocument(*text).RootNode());
        return true;
    } catch (const XMLParsingException& error) {
        ReportUnreadable(filename, error);
    } catch (const std::invalid_argument& error) {
        ReportUnreadable(filename, error);
    }
    return false;
}

}  // namespace brimbo::Util
