#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/os/device.h"

namespace brimbo {

/// How to reach a server, as `brimbo-server serve` writes it to client-settings.json.
struct ServerSettings {
    std::string backendUrl;
    std::string makerUrl;
    /// "host:port"
    std::string rooms;
    /// PEM text.
    std::string certificate;
    std::string passPhrase;
};

/// The player's optional settings.json: what a phone or a vendor's console would supply.
struct Settings {
    /// Throws DataError, naming the file and the field, when it is malformed.
    static Settings Load(const std::filesystem::path& home);

    DeviceInfo device;
    /// With none, the game runs a server of its own.
    std::optional<ServerSettings> server;
};

/// $BRIMBO_HOME, or else "brimbo" in the XDG data folder.
std::filesystem::path DefaultHome();

}  // namespace brimbo
