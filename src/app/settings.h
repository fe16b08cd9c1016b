#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/os/device.h"
#include "protocol/backend/server_access.h"

namespace brimbo {

/// The player's optional settings.json: what a phone or a vendor's console would supply.
struct Settings {
    /// Throws DataError, naming the file and the field, when it is malformed.
    static Settings Load(const std::filesystem::path& home);

    DeviceInfo device;
    /// With none, the game runs a server of its own.
    std::optional<ServerAccess> server;
};

/// $BRIMBO_HOME, or else "brimbo" in the XDG data folder.
std::filesystem::path DefaultHome();

}  // namespace brimbo
