// Every key that the game can ask for has a text in all five languages.
#include <gtest/gtest.h>

#include <regex>

#include "base/assets.h"
#include "base/file.h"
#include "base/text.h"
#include "engine/scene/template.h"
#include "foundation/enum_names.h"
#include "foundation/tables/data_manager.h"
#include "foundation/xml/plix_document.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

/// Each key, and one place that uses it.
using Uses = std::map<std::string, std::string>;

/// The first argument of the call whose "(" lies just before `code`.
std::string FirstArgument(std::string_view code) {
    // Counts open brackets, so that a comma inside a nested call does not end the argument. In
    // Pick(a, b), done) the first comma is met at depth 1 and passed over, and the second at depth
    // 0, where the search stops. A closing bracket that takes the depth to -1 ends a call with a
    // single argument.
    int depth = 0;
    const auto ends = [&](char c) {
        depth += (c == '(') - (c == ')');
        return depth < 0 || (depth == 0 && c == ',');
    };
    return {code.begin(), std::find_if(code.begin(), code.end(), ends)};
}

/// A literal that is glued to something, or formatted, is only part of a key.
void AddLiterals(const std::string& expression, const std::string& place, Uses& uses) {
    // A literal counts when it begins the expression or follows one of ? : , { = and has no
    // operator such as + behind it. The lookahead leaves the separator in place for the next
    // match: in won ? "win" : "lost" the colon closes the first literal and also opens the second.
    static const std::regex KEY(R"re((?:^|[?:,{=])\s*"([a-z][a-z0-9_]*)"\s*(?=$|[:,}]))re");
    if (expression.find("format(") != expression.npos) return;
    for (std::sregex_iterator key(expression.begin(), expression.end(), KEY), end; key != end; ++key) {
        uses.emplace((*key)[1], place);
    }
}

void AddKeysOfSource(const fs::path& file, Uses& uses) {
    const std::string code = File::Read(file).value();
    // Key needs its . or > in front, which limits it to calls on an object; the other names are
    // matched wherever they occur, even at the end of a longer name.
    for (const std::string_view call : {"GetString(", "OkPopUp(", "OkCancelPopUp(", "Translate(", ">Key(", ".Key("}) {
        // Going on from the next character also finds a call nested in the argument of this one.
        for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
            AddLiterals(FirstArgument(std::string_view(code).substr(at + call.size())), file.filename(), uses);
        }
    }
}

void AddKeysOfCode(Uses& uses) {
    // The project is the folder above the one that holds the layers file, after links are
    // resolved. Its sources must be present when the test runs.
    const fs::path project = fs::canonical(Assets::Find("layers", ".json").value()).parent_path().parent_path();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(project / "src")) {
        const fs::path& file = entry.path();
        if (file.extension() == ".cpp" || file.extension() == ".h") AddKeysOfSource(file, uses);
    }
}

// The path stays that of the template all the way down, so a failure names the template and not
// the nested object.
void AddKeysOfObject(DataNode object, const std::string& path, Uses& uses) {
    constexpr std::pair<const char*, const char*> KEY_FIELDS[] = {
        {"Label", "key"}, {"InputField", "hint"}, {"StringTextUI", "id"}};
    for (const auto& [component, field] : KEY_FIELDS) {
        const std::string key = object.Has(component) ? object[component].Get<std::string>(field, "") : "";
        if (!key.empty()) uses.emplace(key, path);
    }
    if (!object.Has("children")) return;
    for (const auto& [name, child] : object["children"].Members()) {
        if (child.IsObject()) AddKeysOfObject(child, path, uses);
    }
}

void AddKeysOfTemplates(Uses& uses) {
    for (const char* folder : {"Prefab", "Scene"}) {
        for (const std::string& path : Assets::List(folder, ".json"))
            AddKeysOfObject(Template::Get(path).Root(), path, uses);
    }
}

void AddKeysOfTables(Uses& uses) {
    for (const auto& [table, nameField] : {std::pair("item", "name"), {"box", "type"}}) {
        const PlixDocument source(Assets::Read(fmt::format("EncryData/{}", table), ".xml").value());
        for (const PlixNode& row : source.RootNode()->SubNodes()) uses.emplace(row.GetAttributeText(nameField), table);
    }
    DataManager::Initialize();
    for (const auto& [id, row] : DataManager::GetCelebration()) uses.emplace("celebration_" + row._name, "celebration");
    for (const StaffData& group : DataManager::GetStaffList()) uses.emplace("staff_name_" + group._name, "staff");
    for (const auto& [type, row] : DataManager::GetStaffAttributeDic()) {
        // Keys put together from parts are not found as literals, so they are built here:
        // MOVE_SPEED gives staff_move_speed, staff_info_move_speed and staff_value_move_speed.
        const std::string kind = Text::ToLower(EnumName(type));
        for (const char* stem : {"staff_", "staff_info_", "staff_value_"}) uses.emplace(stem + kind, "staff");
    }
}

TEST(ShippedTexts, CoverEveryKeyInEveryLanguage) {
    Uses uses;
    AddKeysOfCode(uses);
    AddKeysOfTemplates(uses);
    AddKeysOfTables(uses);
    ASSERT_TRUE(uses.contains("network_error") && uses.contains("ok")) << "the search no longer finds keys";

    const PlixDocument table(Assets::Read("Data/string", ".xml").value());
    for (const PlixNode& entry : table.RootNode()->SubNodes()) {
        const std::string key = entry.GetAttributeText("id");
        const auto takesValue = [&](const char* column) {
            return entry.GetAttributeText(column).find("[a]") != key.npos;
        };
        for (const char* column : {"en", "kr", "jp", "ch_s", "ch_t"}) {
            EXPECT_NE(entry.GetAttributeText(column), "") << key << " has no " << column;
            EXPECT_EQ(takesValue(column), takesValue("en")) << key << " differs in its [a] in " << column;
        }
        // What is left after the loop has no text. A text that no key asks for is no failure, as
        // erase ignores absent keys.
        uses.erase(key);
    }
    for (const auto& [key, place] : uses) ADD_FAILURE() << '"' << key << "\" has no text; it is used in " << place;
}

}  // namespace
}  // namespace brimbo
