// No screen folder includes another's headers. A folder may include itself, the widgets and the loose headers of
// screens/ (the interfaces, such as windows.h and lobby_link.h); the widgets only themselves and those headers. Of the
// loose files only install.cpp and windows.cpp know the folders, since they are where the windows are joined up.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/file.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

/// Each file below the screens' folder by its path from there, with what it includes from "screens/".
using Sources = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> ReadIncludes(const fs::path& file) {
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*["<]screens/([^">]+)[">])");
    std::vector<std::string> includes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, INCLUDE)) includes.push_back(match[1]);
    }
    return includes;
}

Sources ReadSources(const fs::path& screens) {
    Sources sources;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(screens)) {
        if (file.is_regular_file()) sources[fs::relative(file, screens).generic_string()] = ReadIncludes(file);
    }
    return sources;
}

/// The first folder of a path, or nothing for a loose file.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool MayInclude(const std::string& file, const std::string& header) {
    const std::string from = FolderOf(file);
    const std::string to = FolderOf(header);
    if (to.empty() || to == from) return true;
    if (from.empty()) return file == "install.cpp" || file == "windows.cpp";
    return to == "widgets";
}

/// For each folder, the other folders that its files include, each with one file that does.
using Includes = std::map<std::string, std::map<std::string, std::string>>;

Includes IncludesBetweenFolders(const Sources& sources) {
    Includes includes;
    for (const auto& [file, headers] : sources) {
        const std::string from = FolderOf(file);
        for (const std::string& header : headers) {
            const std::string to = FolderOf(header);
            if (!from.empty() && !to.empty() && to != from) {
                includes[from].try_emplace(to, fs::path(file).filename().string());
            }
        }
    }
    return includes;
}

/// Depth first from `folder`, with the folders on the way in `path`. True once one of them is reached again: `path`
/// then starts there.
bool FindLoop(const Includes& includes, const std::string& folder, std::vector<std::string>& path,
              std::set<std::string>& done) {
    if (const auto again = std::ranges::find(path, folder); again != path.end()) {
        path.erase(path.begin(), again);
        return true;
    }
    if (!done.insert(folder).second || !includes.contains(folder)) return false;
    path.push_back(folder);
    for (const auto& [next, file] : includes.at(folder)) {
        if (FindLoop(includes, next, path, done)) return true;
    }
    path.pop_back();
    return false;
}

/// The loop as "a -> b (file in a) -> a (file in b)".
std::string Describe(const Includes& includes, const std::vector<std::string>& loop) {
    std::string text = loop.front();
    for (size_t i = 0; i < loop.size(); ++i) {
        const std::string& next = loop[(i + 1) % loop.size()];
        text += " -> " + next + " (" + includes.at(loop[i]).at(next) + ")";
    }
    return text;
}

/// The first loop found, or nothing.
std::string LoopIn(const Includes& includes) {
    std::set<std::string> done;
    for (const auto& [folder, _] : includes) {
        std::vector<std::string> path;
        if (FindLoop(includes, folder, path, done)) return Describe(includes, path);
    }
    return "";
}

/// A line for each include that breaks the rule, and then the first loop of folders, which is the worst of them.
std::string Breaches(const Sources& sources) {
    std::string text;
    for (const auto& [file, headers] : sources) {
        for (const std::string& header : headers) {
            if (!MayInclude(file, header)) text += fmt::format("{} includes screens/{}\n", file, header);
        }
    }
    const std::string loop = LoopIn(IncludesBetweenFolders(sources));
    return loop.empty() ? text : text + "loop: " + loop + "\n";
}

TEST(ScreenFolders, IncludeOnlyThemselvesTheWidgetsAndTheLooseHeaders) {
    EXPECT_EQ(Breaches(ReadSources(SCREENS_SOURCES)), "");
}

struct Tree {
    Sources files;
    std::string breaches;
};

void PrintTo(const Tree& tree, std::ostream* out) {
    *out << "a tree of " << tree.files.size() << " files, from " << tree.files.begin()->first;
}

class ACheckedTree : public testing::TestWithParam<Tree> {};

TEST_P(ACheckedTree, ShowsWhatBreaksTheRule) {
    const TemporaryFolder root;
    for (const auto& [path, headers] : GetParam().files) {
        std::string text;
        for (const std::string& header : headers) text += "#include \"screens/" + header + "\"\n";
        File::Write(root.Path() / path, text);
    }
    EXPECT_EQ(Breaches(ReadSources(root.Path())), GetParam().breaches);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, ACheckedTree,
    testing::Values(
        Tree{{{"a/one.cpp", {"a/one.h", "widgets/w.h", "link.h"}},
              {"widgets/w.cpp", {"widgets/w.h", "link.h"}},
              {"install.cpp", {"a/install.h", "b/install.h"}},
              {"windows.cpp", {"a/one.h", "b/two.h"}},
              {"link.h", {"base.h"}}},
             ""},
        Tree{{{"a/one.cpp", {"b/two.h"}}, {"b/two.cpp", {"b/two.h"}}}, "a/one.cpp includes screens/b/two.h\n"},
        Tree{{{"a/one.cpp", {"widgets/w.h"}}, {"widgets/w.cpp", {"a/one.h"}}},
             "widgets/w.cpp includes screens/a/one.h\nloop: a -> widgets (one.cpp) -> a (w.cpp)\n"},
        Tree{{{"link.cpp", {"a/one.h"}}, {"a/one.cpp", {"link.h"}}}, "link.cpp includes screens/a/one.h\n"},
        Tree{{{"a/one.cpp", {"b/two.h"}}, {"b/two.h", {"c/three.h"}}, {"c/deep/three.cpp", {"a/one.h"}}},
             "a/one.cpp includes screens/b/two.h\nb/two.h includes screens/c/three.h\n"
             "c/deep/three.cpp includes screens/a/one.h\nloop: a -> b (one.cpp) -> c (two.h) -> a (three.cpp)\n"}));

}  // namespace
}  // namespace brimbo
