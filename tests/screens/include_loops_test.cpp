// The screen folders include one another only one way: the lobby opens the windows and so includes them, and they
// reach it through screens/lobby_link.h. A loop between folders means that one of them reached back up.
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

/// For each folder, the other folders that its files include, each with one file that does.
using Includes = std::map<std::string, std::map<std::string, std::string>>;

void ReadIncludes(const fs::path& file, const std::string& folder, Includes& includes) {
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*["<]screens/(\w+)/)");
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, INCLUDE) || match[1] == folder) continue;
        includes[folder].try_emplace(match[1], file.filename().string());
    }
}

Includes IncludesBetweenFolders(const fs::path& screens) {
    Includes includes;
    for (const fs::directory_entry& folder : fs::directory_iterator(screens)) {
        if (!folder.is_directory()) continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (file.is_regular_file()) ReadIncludes(file.path(), folder.path().filename().string(), includes);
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

TEST(ScreenFolders, IncludeEachOtherOnlyOneWay) {
    EXPECT_EQ(LoopIn(IncludesBetweenFolders(SCREENS_SOURCES)), "");
}

/// A file of a folder, with the folders that it includes.
struct Source {
    std::string path;
    std::vector<std::string> includes;
};

struct Tree {
    std::vector<Source> files;
    std::string loop;
};

class ACheckedTree : public testing::TestWithParam<Tree> {};

TEST_P(ACheckedTree, ShowsItsLoop) {
    const TemporaryFolder root;
    for (const auto& [path, folders] : GetParam().files) {
        std::string text;
        for (const std::string& folder : folders) text += "#include \"screens/" + folder + "/x.h\"\n";
        File::Write(root.Path() / path, text);
    }
    EXPECT_EQ(LoopIn(IncludesBetweenFolders(root.Path())), GetParam().loop);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, ACheckedTree,
    testing::Values(Tree{{{"a/one.cpp", {"b", "c"}}, {"b/two.h", {"c"}}, {"c/three.cpp", {"c"}}, {"x.cpp", {"a"}}}, ""},
                    Tree{{{"a/one.cpp", {"b"}}, {"b/two.h", {"c"}}, {"c/deep/three.cpp", {"a"}}},
                         "a -> b (one.cpp) -> c (two.h) -> a (three.cpp)"},
                    Tree{{{"a/one.cpp", {"b"}}, {"b/two.h", {"c"}}, {"c/three.cpp", {"b"}}},
                         "b -> c (two.h) -> b (three.cpp)"}));

}  // namespace
}  // namespace brimbo
