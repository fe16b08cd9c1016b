#pragma once

#include <string>

namespace brimbo {

class AndroidPlayer;
class AndroidUtils;
struct AndroidActivity;

/// The bridge to the maker's Android utility class.
class Plugin {
public:
    /// Opens the bridge, on mobile platforms only.
    static void Initialize();
    /// The device's ISO country code; "US" while the bridge is not open.
    static std::string GetCountryCode();

private:
    static inline const AndroidPlayer* _mainClass = nullptr;
    static inline const AndroidActivity* _mainActivity = nullptr;
    static inline const AndroidUtils* _utilClass = nullptr;
};

}  // namespace brimbo
