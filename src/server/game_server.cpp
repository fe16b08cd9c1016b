/*
 * Assembles the server from its home, store, two backends, HTTPS server and room server, and
 * routes each POST request to the backend its path names. Construction starts everything in member
 * order; the ports are read back afterwards to make the addresses that clients are given.
 */
#include "server/game_server.h"

#include <fmt/core.h>

#include "protocol/cipher/secrets.h"
#include "server/backend/game_backend.h"
#include "server/https/https_server.h"
#include "server/maker/maker_backend.h"
#include "server/rooms/room_server.h"
#include "server/server_home.h"

namespace brimbo::server {
namespace {

constexpr std::string_view BACKEND_PATH = "/backend";
constexpr std::string_view MAKER_PATH = "/maker";
constexpr size_t ROOM_KEY_BYTES = 32;

std::string InterfaceFor(const std::string& host) {
    if (host == "localhost") return "127.0.0.1";
    return host.starts_with("127.") ? host : "0.0.0.0";
}

}  // namespace

// The order of the members matters: each is built from those above it, and they are destroyed from
// the last up. So the HTTPS server, whose threads call Route(), comes after both backends and goes
// before them.
struct GameServer::Services {
    explicit Services(const ServerOptions& options)
        : admit(options.admit),
          home(options.home),
          store(home.Database()),
          roomKey(SecureRandomBytes(ROOM_KEY_BYTES)),
          backend(store, Catalog::Shipped(), home.VaultKey(), options.clock, options.limits.backend, roomKey,
                  options.limits.rooms.tickets),
          maker(store, home.PassPhrase(), options.clock, options.limits.backend.operations),
          https({InterfaceFor(options.host), options.port, IssueHostCertificate(home.Identity(), options.host),
                 options.limits.https},
                [this](const PostRequest& request) { return Route(request); }),
          rooms({.host = InterfaceFor(options.host),
                 .port = static_cast<uint16_t>(options.port),
                 .limits = options.limits.rooms,
                 .ticketKey = roomKey,
                 .clock = options.clock}) {}

    Reply Route(PostRequest request) const {
        const bool forMaker = request.path == MAKER_PATH;
        // The maker's path must match whole, the game's needs a call after the slash: "/backend"
        // alone is not found. Such requests never reach `admit`.
        if (!forMaker && !request.path.starts_with(std::string(BACKEND_PATH) + "/")) {
            return {HTTP_STATUS::NOT_FOUND, "there is no such path"};
        }
        // Leaves the bare call name: "/backend/login" becomes "login". The request is taken by
        // value, so the caller's keeps its full path.
        if (!forMaker) request.path.remove_prefix(BACKEND_PATH.size() + 1);
        const ADMISSION admission =
            admit ? admit(forMaker ? ServerOptions::MAKER_CALL : request.path) : ADMISSION::ANSWER;
        Reply unavailable{HTTP_STATUS::SERVICE_UNAVAILABLE, "try again later"};
        if (admission == ADMISSION::REFUSE) return unavailable;
        // Carried out even for LOSE_ANSWER, whose effects stay although the caller gets a 503.
        Reply reply = forMaker ? maker.Answer(request.body) : backend.Answer(request);
        return admission == ADMISSION::LOSE_ANSWER ? unavailable : reply;
    }

    std::function<ADMISSION(std::string_view)> admit;
    ServerHome home;
    Store store;
    // The backend and the room server must be given the same key, so it stands above both.
    std::string roomKey;  // made afresh at each start: a ticket lasts a minute
    GameBackend backend;
    MakerBackend maker;
    HttpsServer https;
    RoomServer rooms;
};

GameServer::GameServer(const ServerOptions& options) : _services(std::make_unique<Services>(options)) {
    // The port comes from the running server, as options.port may be 0.
    const std::string origin = fmt::format("https://{}:{}", options.host, _services->https.Port());
    _access = {.backendUrl = origin + std::string(BACKEND_PATH),
               .makerUrl = origin + std::string(MAKER_PATH),
               .rooms = fmt::format("{}:{}", options.host, _services->rooms.Port()),
               .certificate = _services->home.Identity().certificate,
               .passPhrase = _services->home.PassPhrase()};
}

// Defined here, where Services is complete, as the unique_ptr must be able to delete it.
GameServer::~GameServer() = default;

ServerLimits GameServer::Limits() const {
    return {_services->https.Limits(), _services->rooms.Limits(), _services->backend.Limits()};
}

void GameServer::Publish() const {
    _services->home.Publish(_access);
}

}  // namespace brimbo::server
