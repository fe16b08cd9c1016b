// The files shipped with the game, by resource path: "Prefab/UI/OkUI" with the extension ".json".
// They are looked for in ../share/baked and then ../share/data, seen from the program's folder.
// A path that is absolute or holds ".." is never found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/data_node.h"

namespace brimbo::Assets {

std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
std::optional<std::string> Read(std::string_view path, std::string_view extension);

/// The top of `path`.json, parsed once and kept for the life of the process. Throws DataError when it is malformed.
std::optional<DataNode> FindData(std::string_view path);
/// The same for a file that must be there.
DataNode Data(std::string_view path);

/// The resource paths of all files with that extension below `folder`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Looks in `folder` before the shipped files. Call it before any other thread reads assets.
void AddRoot(const std::filesystem::path& folder);

}  // namespace brimbo::Assets
