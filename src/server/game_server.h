#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "protocol/backend/server_access.h"
#include "server/server_limits.h"

namespace brimbo::server {

/// What becomes of a request. An answer that is lost after the call was carried out looks to the game like a refusal.
enum class ADMISSION { ANSWER, REFUSE, LOSE_ANSWER };

struct ServerOptions {
    std::filesystem::path home;
    /// What players connect to. Any name but a loopback one opens the server on every interface.
    std::string host = "127.0.0.1";
    /// TCP for the backends and UDP for the rooms. 0 takes free ones.
    int port = 0;
    ServerLimits limits;

    // Both are called on the server's threads.
    std::function<DateTime()> clock = DateTime::UtcNow;
    /// Sees the name of each backend call first, MAKER_CALL for the maker's. Other than ANSWER, the game gets status
    /// 503.
    std::function<ADMISSION(std::string_view call)> admit;

    static constexpr std::string_view MAKER_CALL = "maker";
};

/// The whole server: rooms, game backend and maker's backend, on threads of their own. It listens once it is
/// constructed, which throws when it cannot, and finishes the requests under way when it is destroyed.
class GameServer {
public:
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    const ServerAccess& Access() const { return _access; }
    /// What each of its parts runs with.
    ServerLimits Limits() const;
    /// Writes Access() to client-settings.json in the server's home.
    void Publish() const;

private:
    struct Services;

    std::unique_ptr<Services> _services;
    ServerAccess _access;
};

}  // namespace brimbo::server
