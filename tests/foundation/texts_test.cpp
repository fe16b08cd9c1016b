/*
 * Checks which language column the game's texts come from and how a text is looked up and filled
 * in. The files are put before StringManager loads them, and the device's locale is set before
 * each load that depends on it.
 */
#include <gtest/gtest.h>

#include "foundation/text/string_manager.h"
#include "support/log_capture.h"
#include "test_assets.h"

namespace brimbo {
namespace {

TEST(Texts, ComeFromTheColumnOfTheDevicesLanguage) {
    const TestAssets assets;
    assets.Put("Columns.xml", R"(<t><e id="k" en="en" kr="kr" jp="jp" ch_s="ch_s" ch_t="ch_t" /></t>)");
    StringManager::Initialize();

    // A language without a column, such as German, falls back to English. Plain Chinese takes
    // ch_s, and Taiwan takes ch_t.
    const std::pair<const char*, const char*> cases[] = {{"de_DE", "en"}, {"ko", "kr"},      {"ja", "jp"},
                                                         {"zh", "ch_s"},  {"zh_CN", "ch_s"}, {"zh_TW", "ch_t"}};
    for (const auto& [locale, column] : cases) {
        Device::Configure({.locale = Locale::Parse(locale)});
        StringManager::Load("Columns");
        EXPECT_EQ(StringManager::GetString("k"), column) << locale;
    }
}

TEST(Texts, BreakLinesFillInNumbersAndShowAMissingKeyAsItIs) {
    const TestAssets assets;
    const LogCapture log;
    // In a raw string \n is a backslash and an n, which GetString turns into a real line break.
    // The later of two equal ids wins.
    assets.Put("Data/string.xml", R"(<t><e id="a" en="old" /><e id="a" en="[a]\nof [a]" /><e id="b" kr="only" /></t>)");
    StringManager::Initialize();
    StringManager::Load("Data/none");

    EXPECT_EQ(StringManager::GetString("a", 3), "3\nof 3");
    // A key that exists without a text in this language gives an empty text. Only an unknown key
    // is shown as it is.
    EXPECT_EQ(StringManager::GetString("b"), "");
    for (const char* id : {"tip_3", "Finished, by a_b."}) EXPECT_EQ(StringManager::GetString(id), id);
    EXPECT_TRUE(log.Has("Error : file not found Data/none"));
}

TEST(Texts, ConsentGoesByTheExactCountryCode) {
    for (const auto& [country, asks] : {std::pair("GR", true), {"GB", true}, {"gr", false}, {"US", false}}) {
        StringManager::CountrySource([code = country] { return code; });
        EXPECT_EQ(StringManager::IsGDPR(), asks) << country;
    }
}

}  // namespace
}  // namespace brimbo
