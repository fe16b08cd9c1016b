// Every template, picture and sound that the game can ask for is there. A missing one costs only a line in the log, and
// only at the moment that it is wanted, so play would rarely tell.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/assets.h"
#include "base/file.h"
#include "base/text.h"
#include "engine/ui/graphics/sprite.h"
#include "foundation/enum_names.h"
#include "foundation/tables/data_manager.h"
#include "scenario/sandbox.h"
#include "server/backend/catalog.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Collects each string literal in the sources that begins with one of the resource folders. The
// match ends at a quote, a brace or an angle bracket, so "Raw/UI/emoji_{}" would give
// "Raw/UI/emoji_", which Endings completes.
std::set<std::string> PathsWrittenInCode() {
    static const std::regex PATH(R"re("((?:Prefabs?|Raw|Sound)/[^"{<]*))re");
    // The project is the folder above the one that holds the layers file. Links are resolved
    // first, so that the parents are those of the real file.
    const fs::path project = fs::canonical(Assets::Find("layers", ".json").value()).parent_path().parent_path();
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(project / "src")) {
        // The iterators below point into this string, so it has to stay a named variable while
        // they run.
        const std::string code = entry.is_regular_file() ? File::Read(entry.path()).value() : "";
        for (std::sregex_iterator path(code.begin(), code.end(), PATH), end; path != end; ++path)
            paths.insert((*path)[1]);
    }
    return paths;
}

/// The paths that the code leaves unfinished, each with the endings that it can be given.
std::map<std::string, Names> Endings() {
    const Names takes{"1", "2"};
    // A path with an empty list is not checked at all, whereas a path missing from this map is
    // checked just as it is written.
    std::map<std::string, Names> endings{
        {"Sound/ball_bound", takes},
        {"Sound/hit_punch", takes},
        {"Sound/swing_weapon", takes},
        {"Raw/UI/emoji_", {"1", "2", "3", "4", "5", "6"}},
        {"Raw/UI/Icon/Shop/", {"coin_1", "coin_2", "coin_3", "coin_4"}},
        // These are photographed from the models, and have tests of their own.
        {"Raw/UI/Icon/Character/icon_skin_", {}},
        {"Raw/UI/Icon/Celebration/icon_", {}},
        {"Raw/UI/Icon/Box/", {}},
        {"Prefab/", {}},
    };
    for (const auto& skin : server::Catalog::Shipped().skins)
        endings["Prefab/Player/Character/"].push_back(skin.itemId);
    for (const auto& [id, item] : DataManager::GetItemData()) {
        endings["Prefab/Object/Weapon/model_"].push_back(fmt::format("{}_{}", EnumName(item._type), item._name));
        // The key already holds the first folder, so it is cut off here: "Prefab/Object/a" becomes
        // "Object/a". A name without a slash stays whole, because npos + 1 wraps round to 0.
        if (!item._resource.empty()) endings["Prefab/"].push_back(item._resource.substr(item._resource.find('/') + 1));
    }
    // References into a std::map stay valid when other keys are added.
    Names& staff = endings["Raw/UI/Icon/Staff/"];
    for (const StaffData& group : DataManager::GetStaffList()) staff.push_back(group._name);
    for (const auto& [type, row] : DataManager::GetStaffAttributeDic()) {
        // Attributes that cannot be levelled up are not expected to have a picture.
        if (DataManager::GetStaffAttributeData(type)->_maxLevel > 0) staff.push_back(Text::ToLower(EnumName(type)));
    }
    return endings;
}

// Paths carry no extension, so each kind of resource is tried in turn and one hit is enough.
bool Exists(const std::string& path) {
    return Assets::Find(path, ".json") || Assets::Find(path, ".wav") || Sprite::Load(path);
}

TEST(ShippedResources, CoverEveryPathThatTheCodeWritesOrComposes) {
    const StartedSandbox sandbox;
    const std::map<std::string, Names> endings = Endings();
    const std::set<std::string> paths = PathsWrittenInCode();
    // If the pattern or the folder stopped matching, the loop below would have nothing to check
    // and would pass.
    ASSERT_TRUE(paths.contains("Sound/dash")) << "the search no longer finds paths";
    for (const std::string& path : paths) {
        for (const std::string& ending : endings.contains(path) ? endings.at(path) : Names{""}) {
            EXPECT_TRUE(Exists(path + ending)) << path + ending;
        }
    }
}

TEST(ShippedResources, NoPictureOrEffectStandsInForAnother) {
    std::map<std::string, std::string> firstWith;
    for (const auto& [folder, extension] :
         {std::pair("Raw", ".svg"), {"Prefab/Effect", ".json"}, {"Prefab/Object", ".json"}}) {
        for (const std::string& path : Assets::List(folder, extension)) {
            // The map goes from contents to the first path that had them. For a later file with
            // the same contents emplace keeps the first entry, so the comparison fails and shows
            // both paths. The map is shared by the three folders, so copies across them are found
            // too.
            EXPECT_EQ(firstWith.emplace(Assets::Read(path, extension).value(), path).first->second, path);
        }
    }
}

}  // namespace
}  // namespace brimbo
