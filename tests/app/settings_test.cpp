/*
 * Writes a settings file into a temporary folder, loads it, and checks either the values or the
 * message of the error that is thrown.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "base/data_node.h"
#include "base/file.h"

namespace brimbo {
namespace {

using testing::HasSubstr;

// The folder lasts only as long as this call, so the checks see the loaded values and not the
// file.
Settings LoadFrom(std::string_view text) {
    const TemporaryFolder home;
    File::Write(home.Path() / "settings.json", text);
    return Settings::Load(home.Path());
}

TEST(Settings, OverrideTheLocale) {
    const Settings settings =
        LoadFrom(R"({"language": "ja", "country": "de", "platform": "ios", "links": {"a": "b"}})");
    EXPECT_EQ(settings.device.locale.language, SystemLanguage::JAPANESE);
    // The country is given in lower case and comes out in upper case.
    EXPECT_EQ(settings.device.locale.country, "DE");
    EXPECT_EQ(settings.device.platform, Platform::IOS);
    EXPECT_EQ(settings.device.links.at("a"), "b");
    EXPECT_FALSE(settings.server);
}

TEST(Settings, MistakesNameTheFieldAndQuoteNoSecret) {
    // In order: a value outside its list, a misspelt field, a missing field, a bad value among
    // complete ones, and text that breaks off inside a string. The last one fails in the parser,
    // before any field is known, so it can only name the line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"platform": "toaster"})", "platform: expected one of"},
        {R"({"langauge": "en"})", "langauge: unknown field"},
        {R"({"server": {"pass_phrase": "hush"}})", "server: \"backend_url\" is missing"},
        {R"({"server": {"backend_url": "https://a", "maker_url": "https://a", "rooms": "a", "certificate": "",
                        "pass_phrase": "hush"}})",
         "rooms: "},
        {R"({"server": {"pass_phrase": "hush)", "line 1"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto clear = AllOf(HasSubstr("settings.json"), HasSubstr(complaint), Not(HasSubstr("hush")));
        EXPECT_THAT([json = text] { LoadFrom(json); }, testing::ThrowsMessage<DataError>(clear));
    }
}

}  // namespace
}  // namespace brimbo
