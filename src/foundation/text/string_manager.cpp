/*
 * Loads XML string tables into one shared dictionary and answers lookups from it. Load picks a
 * single language column, so the dictionary holds only the texts of the language that was current
 * at that moment. Lookups work without an instance by returning the id, while Load writes straight
 * into the instance and so needs it to exist.
 */
#include "foundation/text/string_manager.h"

#include <algorithm>

#include "base/assets.h"
#include "base/text.h"
#include "foundation/xml/plix_document.h"

namespace brimbo {
namespace {

constexpr auto CONSENT_COUNTRIES = std::to_array<std::string_view>(
    {"GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK",
     "SI", "IE", "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"});

std::string_view ColumnOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::JAPANESE: return "jp";
        case SystemLanguage::KOREAN: return "kr";
        case SystemLanguage::CHINESE_SIMPLIFIED: return "ch_s";
        case SystemLanguage::CHINESE_TRADITIONAL: return "ch_t";
        default: return "en";
    }
}

}  // namespace

void StringManager::Initialize() {
    if (AdoptOrCreate("StringManager")) Load("Data/string");
}

void StringManager::Load(std::string_view path) {
    const std::optional<std::string> text = Assets::Read(path, ".xml");
    if (!text) return Log::Debug("Error : file not found {}", path);

    const PlixDocument table(*text);
    const std::string_view column = ColumnOf(GetLanguage());
    // RootNode is not null here, because parsing either finds a root or throws.
    for (const PlixNode& entry : table.RootNode()->SubNodes()) {
        // An id that was loaded before is overwritten, so the last table wins. The tables spell a
        // line break as a backslash and an "n", which becomes a real one here.
        _instance->_stringDic[entry.GetAttributeText("id")] =
            Text::Replace(entry.GetAttributeText(column), "\\n", "\n");
    }
}

std::string StringManager::GetString(std::string_view id) {
    if (!_instance) return std::string(id);
    const auto entry = _instance->_stringDic.find(id);
    if (entry != _instance->_stringDic.end()) return entry->second;
    // Raised only once an instance exists; the early return above stays silent.
    NotFound().Raise(id);
    return std::string(id);
}

std::string StringManager::GetString(std::string_view id, std::string_view value) {
    return Text::Replace(GetString(id), "[a]", value);
}

std::string StringManager::GetString(std::string_view id, int64_t value) {
    return GetString(id, std::to_string(value));
}

Signal<std::string_view>& StringManager::NotFound() {
    // A local static is built on first use, so listeners can connect before the manager is
    // created.
    static Signal<std::string_view> notFound;
    return notFound;
}

SystemLanguage StringManager::GetLanguage() {
    if (Device::GetPlatform() == Platform::EDITOR) return _defaultLang;
    switch (const SystemLanguage language = Device::Language()) {
        case SystemLanguage::JAPANESE:
        case SystemLanguage::KOREAN:
        case SystemLanguage::CHINESE_SIMPLIFIED:
        case SystemLanguage::CHINESE_TRADITIONAL: return language;
        // A device that reports Chinese without a script gets the simplified texts.
        case SystemLanguage::CHINESE: return SystemLanguage::CHINESE_SIMPLIFIED;
        default: return SystemLanguage::ENGLISH;
    }
}

bool StringManager::IsGDPR() {
    // The match is exact, so the source has to deliver capital letters. The initial "US" is not in
    // the list and gives false.
    return std::ranges::find(CONSENT_COUNTRIES, _countrySource()) != CONSENT_COUNTRIES.end();
}

}  // namespace brimbo
