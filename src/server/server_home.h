#pragma once

#include <filesystem>
#include <string>

#include "protocol/backend/server_access.h"
#include "server/https/certificates.h"

namespace brimbo::server {

/// The folder that is a server: its database and its secrets, all readable by their owner only.
class ServerHome {
public:
    /// Makes whatever is missing. Throws when a file cannot be written, or is there and cannot be read.
    explicit ServerHome(std::filesystem::path folder);

    static std::filesystem::path DatabaseIn(const std::filesystem::path& folder) { return folder / "brimbo.db"; }
    static std::filesystem::path ClientSettingsIn(const std::filesystem::path& folder) {
        return folder / "client-settings.json";
    }

    std::filesystem::path Database() const { return DatabaseIn(_folder); }
    const KeyPair& Identity() const { return _identity; }
    const std::string& PassPhrase() const { return _passPhrase; }
    const std::string& VaultKey() const { return _vaultKey; }

    /// Writes the file that the operator hands to players as their settings.json.
    void Publish(const ServerAccess& access) const;

private:
    std::filesystem::path _folder;
    KeyPair _identity;
    std::string _passPhrase;
    std::string _vaultKey;
};

}  // namespace brimbo::server
