#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

namespace File {

/// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, readable by its owner only, making its folder if need be. A crash leaves either
/// the old contents or the new. Throws std::system_error, with the old file whole, when it cannot.
void Write(const std::filesystem::path& path, std::string_view contents);

/// Removes what Write leaves behind when the process dies during it. Only for a folder in which no Write is under way.
void RemoveDrafts(const std::filesystem::path& folder);

}  // namespace File

/// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace brimbo
