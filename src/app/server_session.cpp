/*
 * Connects the room client and the backend link to one server, either the one in the settings or
 * one started in this process. The constructor makes the connections and the destructor ends them.
 * PlayerFolder reads the server back from the link, so it depends on a connection made earlier.
 */
#include "app/server_session.h"

#include "app/game.h"
#include "online/backend/server_link.h"
#include "online/rooms/room_client.h"
#include "online/rooms/udp_link.h"
#include "protocol/cipher/secrets.h"
#include "server/game_server.h"

namespace brimbo {
namespace {

constexpr size_t FOLDER_DIGITS = 24;

void PlayOn(const ServerAccess& server, ServerLink::Reach reach) {
    RoomClient::Connector(UdpConnector(server.rooms), true);
    ServerLink::Connect(server, reach);
}

}  // namespace

// Settings that name a server win over localServer. With neither, nothing is connected.
ServerSession::ServerSession(const GameOptions& options) {
    if (options.settings.server) {
        PlayOn(*options.settings.server, ServerLink::Reach::SHARED);
    } else if (options.localServer) {
        _local = std::make_unique<server::GameServer>(
            server::ServerOptions{.home = options.home / "server", .limits = server::ServerLimits::ForOnePlayer()});
        PlayOn(_local->Access(), ServerLink::Reach::THIS_GAME_ONLY);
    }
}

// The connections close first, or the local server would wait for them.
ServerSession::~ServerSession() {
    RoomClient::Disconnect();
    ServerLink::Disconnect();
}

std::filesystem::path ServerSession::PlayerFolder() const {
    const ServerAccess& server = ServerLink::Access();
    // Line ends may change while the settings are passed around.
    std::string identity = server.certificate.empty() ? server.backendUrl : server.certificate;
    // The unsigned type matters: as signed characters, bytes above 127 would be negative and be
    // erased too.
    std::erase_if(identity, [](unsigned char character) { return character <= ' '; });
    // 24 hex digits keep 96 bits of the hash, which makes a short folder name with no practical
    // risk of two servers sharing it.
    return std::filesystem::path("players") / ToHex(Sha256(identity)).substr(0, FOLDER_DIGITS);
}

}  // namespace brimbo
