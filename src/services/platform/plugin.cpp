/*
 * Caches pointers to the Android player, its activity at that time and the utility class, which is
 * later asked for the country code.
 */
#include "services/platform/plugin.h"

#include "engine/os/device.h"
#include "online/outside/outside.h"

namespace brimbo {

void Plugin::Initialize() {
    // Once _mainClass is set, a repeated call changes nothing.
    if (!Device::IsMobile() || _mainClass) return;
    _mainClass = Outside().androidPlayer.get();
    _mainActivity = &_mainClass->currentActivity();
    _utilClass = Outside().androidUtils.get();
}

std::string Plugin::GetCountryCode() {
    return _mainClass && _utilClass ? _utilClass->GetCountry(*_mainActivity) : "US";
}

}  // namespace brimbo
