/*
 * Holds one global DeviceInfo that Configure replaces and the getters read, and parses locale
 * names into a language and a country. Until Configure runs, the getters answer from the struct's
 * defaults, such as ANDROID and US English. OpenUrl opens nothing itself but raises a signal for a
 * listener to act on.
 */
#include "engine/os/device.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace brimbo {
namespace {

DeviceInfo device;

SystemLanguage LanguageOf(const std::vector<std::string>& tags) {
    // Skips tags[0], the language, so tags must hold at least one entry.
    const auto has = [&](const char* tag) { return std::find(tags.begin() + 1, tags.end(), tag) != tags.end(); };
    if (tags[0] == "EN" || tags[0] == "C" || tags[0] == "POSIX") return SystemLanguage::ENGLISH;
    if (tags[0] == "JA") return SystemLanguage::JAPANESE;
    if (tags[0] == "KO") return SystemLanguage::KOREAN;
    if (tags[0] != "ZH") return SystemLanguage::OTHER;
    if (tags.size() == 1) return SystemLanguage::CHINESE;
    // HANS outranks the region: ZH_HANS_TW is simplified, ZH_TW traditional, and an unlisted
    // region such as ZH_SG simplified.
    const bool traditional = !has("HANS") && (has("HANT") || has("TW") || has("HK") || has("MO"));
    return traditional ? SystemLanguage::CHINESE_TRADITIONAL : SystemLanguage::CHINESE_SIMPLIFIED;
}

std::string Lookup(const DeviceInfo::Table& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry == table.end() ? "" : entry->second;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Cuts off the encoding, so ko_KR.UTF-8 ends as the tags KO and KR. With no dot or @ the
    // search gives npos, and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const std::vector<std::string> tags = Text::Split(Text::Replace(Text::ToUpper(name), "-", "_"), '_');
    Locale locale{LanguageOf(tags)};
    // The last tag counts only if it has two characters, so zh-Hant keeps the default US.
    if (tags.size() > 1 && tags.back().size() == 2) locale.country = tags.back();
    return locale;
}

Locale Locale::OfUser() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // In the order of precedence that POSIX gives them; an empty variable counts as unset.
        if (const char* name = std::getenv(variable); name && *name) return Parse(name);
    }
    return {};
}

void Device::Configure(DeviceInfo info) {
    device = std::move(info);
}
const DeviceInfo& Device::Info() {
    return device;
}
Platform Device::GetPlatform() {
    return device.platform;
}
bool Device::IsMobile() {
    return device.platform == Platform::ANDROID || device.platform == Platform::IOS;
}
SystemLanguage Device::Language() {
    return device.locale.language;
}
const std::string& Device::Country() {
    return device.locale.country;
}
std::filesystem::path Device::PersistentDataPath() {
    return device.folder / "files";
}
std::filesystem::path Device::ApplicationDataPath() {
    return device.folder / "data";
}
std::string Device::Link(std::string_view name) {
    return Lookup(device.links, name);
}
std::string Device::ServiceId(std::string_view name) {
    return Lookup(device.serviceIds, name);
}

void Device::OpenUrl(const std::string& url) {
    if (!url.empty()) UrlOpened().Raise(url);
}

Signal<const std::string&>& Device::UrlOpened() {
    static Signal<const std::string&> opened;
    return opened;
}

Signal<bool>& Device::Paused() {
    static Signal<bool> paused;
    return paused;
}

}  // namespace brimbo
