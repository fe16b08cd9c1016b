#pragma once

#include <filesystem>
#include <memory>

namespace brimbo {

struct GameOptions;

namespace server {
class GameServer;
}

/// Points the backend and room clients at the server of the settings for as long as it lives. When they name none, it
/// runs one in this process, on loopback and free ports, with its files in "server" under the game's home.
class ServerSession {
public:
    explicit ServerSession(const GameOptions& options);
    ~ServerSession();

    /// Relative to the game's home, and another for each server, so that a visit to one never overwrites the guest
    /// account of another. A server is told by its certificate, since its address may change.
    std::filesystem::path PlayerFolder() const;

private:
    std::unique_ptr<server::GameServer> _local;
};

}  // namespace brimbo
