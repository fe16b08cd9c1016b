/*
 * Checks how JSON templates turn into live objects. The fixture registers a small component and
 * serves a temporary folder as an asset root, so each test writes its own template files, loads
 * them by path and looks at the resulting objects or at the error. The last test leaves the
 * fixture out and loads the templates that ship with the game.
 */
#include "engine/scene/template.h"

#include <gmock/gmock.h>

#include "base/assets.h"
#include "base/file.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

struct Probe : Component {
    static void Describe(Schema& schema) {
        schema.Field("size", &Probe::size).Field("text", &Probe::text).Field("others", &Probe::others);
        schema.Field("click", &Probe::click).Action("Resize", &Probe::Resize);
    }
    void Resize(int to) { size = to; }

    int size = 0;
    std::string text;
    std::vector<Ref<Probe>> others;
    BoundAction click;
};

class Templates : public testing::Test {
protected:
    Templates() {
        RegisterComponent<Probe>("Probe");
        Assets::AddRoot(_data.Path());
    }
    // The path carries no extension, so the same string serves for Template::Get and for
    // "extends".
    void Write(const std::string& path, std::string_view text) { File::Write(_data.Path() / (path + ".json"), text); }

    TemporaryFolder _data;
};

TEST_F(Templates, ExtendRepeatStyleAndBind) {
    Write("Styles/probes", R"({"probe-big": {"size": 9, "text": "styled"}})");
    Write("Cell", R"({"params": {"word": "none"}, "Probe": {"style": "probe-big", "text": "say ${word}"},
                      "children": {"Frill": {}}})");
    Write("List", R"json({"Probe": {"others": "Row/*"}, "children": {"Row": {"children": {
        "Cell${i}": {"each": ["a", "b"], "extends": "Cell", "with": {"word": "$it"}, "position": ["$i", 0, 0],
                     "Probe": {"click": "..:Resize(${i})"}, "children": {"Frill": null}}}}}})json");

    // Cell1 is traced here: $it is "b" and $i is 1. Its own text beats the style's "styled", while
    // size 9 still comes from the style. The null drops the inherited Frill. The click goes to the
    // parent Row, which has no Probe, so Resize(1) lands on the List above it.
    const Probe& list = *Template::Get("List").Instantiate().Get<Probe>();
    ASSERT_EQ(list.others.size(), 2U);
    const Probe& cell = *list.others[1];
    EXPECT_EQ(cell.text, "say b");
    EXPECT_EQ(cell.size, 9);
    EXPECT_EQ(cell.Object().Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(cell.Object().Children().empty());
    cell.click.Invoke();
    EXPECT_EQ(list.size, 1);
}

TEST_F(Templates, MistakesNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": {"size": 1})", "line 1"},
        {R"({"children": {"A": {"Probe": {"size": "big"}}}})", "children/A/Probe/size: expected a whole number"},
        {R"({"Probe": {"sise": 1}})", "Probe/sise: unknown field"},
        {R"({"Prob": {}})", "Prob: unknown component"},
        {R"({"Probe": {"others": ["Nobody"]}})", "Probe/others/0: there is no object"},
        {R"({"Probe": {"click": "Jump"}})", "Probe/click: no component"},
        {R"({"Probe": {"style": "none"}})", "Probe/style: no such style"},
        {R"({"extends": "../Outside"})", "extends: no such template"},
        {R"({"extends": "Bad8"})", "inherits from itself"},
    };
    // The number becomes the file name, Bad0 to Bad8. The last case extends "Bad8", which is
    // itself, so it must stay at index 8; a case added before it has to change that name too.
    int number = 0;
    for (const auto& [text, complaint] : cases) {
        const std::string path = "Bad" + std::to_string(number++);
        Write(path, text);
        const auto named = testing::AllOf(testing::StartsWith(path + ".json"), testing::HasSubstr(complaint));
        EXPECT_THAT([&] { Template::Get(path).Instantiate(); }, testing::ThrowsMessage<DataError>(named));
    }
}

TEST(ShippedTemplates, AllLoad) {
    for (const char* folder : {"Scene", "Prefab"}) {
        for (const std::string& path : Assets::List(folder, ".json")) {
            // Their close button needs the component of a window that extends them.
            if (path == "Prefab/UI/Kit/Window" || path == "Prefab/UI/Kit/Dialog") continue;
            EXPECT_NO_THROW(Template::Get(path).InstantiateInactive()) << path;
        }
    }
}

}  // namespace
}  // namespace brimbo
