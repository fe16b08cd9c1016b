// What a phone would tell the game about itself. On a desktop it comes from the locale and settings.json.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace brimbo {

/// WINDOWS is a Windows desktop build and EDITOR the development set-up on Windows.
enum class Platform { ANDROID, IOS, DESKTOP, WINDOWS, EDITOR };

enum class SystemLanguage {
    CHINESE = 6,
    ENGLISH = 10,
    JAPANESE = 22,
    KOREAN = 23,
    CHINESE_SIMPLIFIED = 40,
    CHINESE_TRADITIONAL = 41,
    OTHER = 42,
};

/// A locale's name, such as "ko_KR.UTF-8", "zh-Hant" or "en", taken apart.
struct Locale {
    static Locale Parse(std::string_view name);
    /// From the environment.
    static Locale OfUser();

    SystemLanguage language = SystemLanguage::ENGLISH;
    std::string country = "US";
};

struct DeviceInfo {
    using Table = std::map<std::string, std::string, std::less<>>;

    Platform platform = Platform::ANDROID;
    Locale locale;
    /// Holds everything that the player keeps for one server.
    std::filesystem::path folder;
    Table links;
    Table serviceIds;
};

namespace Device {

inline constexpr std::string_view APP_VERSION = "1.3.2";
inline constexpr std::string_view APP_IDENTIFIER = "games.brimbo.football";

void Configure(DeviceInfo info);
const DeviceInfo& Info();

Platform GetPlatform();
bool IsMobile();
SystemLanguage Language();
/// Two capitals.
const std::string& Country();
/// Both are direct children of DeviceInfo::folder.
std::filesystem::path PersistentDataPath();
std::filesystem::path ApplicationDataPath();

/// An entry of the settings' `links` or `services`; empty when it is not set.
std::string Link(std::string_view name);
std::string ServiceId(std::string_view name);

/// The window hands the address to the desktop, without a shell. With no window it only raises UrlOpened.
void OpenUrl(const std::string& url);
Signal<const std::string&>& UrlOpened();
/// True when the window loses the focus, false when it is back. Frames go on meanwhile.
Signal<bool>& Paused();

}  // namespace Device
}  // namespace brimbo
