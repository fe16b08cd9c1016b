#pragma once

#include <map>

#include "engine/os/device.h"
#include "foundation/manager.h"

namespace brimbo {

/// Turns keys into texts of the device's language. The texts are in data/Data/string/, one file for each area.
class StringManager : public Manager<StringManager> {
public:
    static void Initialize();
    /// Adds the table at that resource path. An entry that lacks this language gives the empty text, not the English.
    static void Load(std::string_view path);

    /// The id itself when there is no such key, so a finished text passes through unchanged.
    static std::string GetString(std::string_view id);
    /// With `value` in place of every "[a]".
    static std::string GetString(std::string_view id, std::string_view value);
    static std::string GetString(std::string_view id, int64_t value);

    /// Raised with every id that GetString does not find, finished texts included.
    static Signal<std::string_view>& NotFound();

    /// Japanese, Korean, one of the two Chinese scripts, or else English.
    static SystemLanguage GetLanguage();
    /// Whether the device's country requires asking for consent.
    static bool IsGDPR();
    /// The device's two-letter country. The application connects it; until then it is "US".
    static void CountrySource(std::function<std::string()> source) { _countrySource = std::move(source); }

private:
    static constexpr SystemLanguage _defaultLang = SystemLanguage::ENGLISH;
    static inline std::function<std::string()> _countrySource = [] { return "US"; };

    std::map<std::string, std::string, std::less<>> _stringDic;
};

}  // namespace brimbo
