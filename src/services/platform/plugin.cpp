#include "services/platform/plugin.h"

#include "engine/os/device.h"
#include "online/outside/outside.h"

namespace brimbo {

void Plugin::Initialize() {
    if (Device::IsMobile() && !_utilClass) _utilClass = Outside().androidPlugin.get();
}

std::string Plugin::GetCountryCode() {
    return _utilClass ? _utilClass->GetCountry() : "US";
}

}  // namespace brimbo
