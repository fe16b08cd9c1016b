/*
 * Turns resource paths into files by trying a list of root folders in order, so the first root
 * that has a file wins. Find does the search, Read and FindData build on it, and Data turns a miss
 * into an error. Parsed JSON is cached under a lock, but the list of roots has none.
 */
#include "base/assets.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <set>

#include "base/file.h"

namespace brimbo::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    // A program at /opt/game/bin/brimbo gives /opt/game/share.
    static const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    static std::vector<fs::path> roots{share / "baked", share / "data"};
    return roots;
}

// Refuses ".." anywhere, even inside a name such as "a..b". A zero byte would cut the path short
// when it reaches the system.
bool StaysInside(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == path.npos && path.find('\0') == path.npos;
}

}  // namespace

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        fs::path file = root / fmt::format("{}{}", path, extension);
        // With an error code, a folder that cannot be searched counts as a miss instead of
        // throwing.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = Find(path, extension);
    return file ? File::Read(*file) : std::nullopt;
}

std::optional<DataNode> FindData(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<DataFile>, std::less<>> parsed;
    // Held through the parse, so two threads never parse the same file twice. Entries are never
    // removed, which keeps the returned nodes valid.
    const std::scoped_lock lock(mutex);
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second->Root();
    const std::optional<std::string> text = Read(path, ".json");
    // A miss is not remembered, so the next call searches again.
    if (!text) return std::nullopt;
    return parsed.emplace(path, DataFile::Parse(fmt::format("{}.json", path), *text)).first->second->Root();
}

DataNode Data(std::string_view path) {
    const std::optional<DataNode> data = FindData(path);
    if (!data) throw DataError(fmt::format("{}.json: no such file", path));
    return *data;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        if (!StaysInside(folder) || !fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& file = entry.path();
            // The set sorts the paths and merges a file found under several roots.
            if (file.extension() == extension) paths.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void AddRoot(const fs::path& folder) {
    // The folder added last is searched first. Data that was already parsed stays as it was.
    Roots().insert(Roots().begin(), folder);
}

}  // namespace brimbo::Assets
