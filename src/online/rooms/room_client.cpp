/*
 * Forwards the game's static calls to one RoomSession. Only the connector and its ticket flag are
 * kept here, so Connector must come before Connect, and a later call to it affects the next
 * attempt, not the link in use. Connecting, creating and joining return nothing: their outcome
 * comes out of the session's Receive as a listener callback.
 */
#include "online/rooms/room_client.h"

#include "online/rooms/room_session.h"

namespace brimbo {
namespace {

RoomConnector currentConnector;
bool connectorAsksForTicket = false;

// Turns a missing connector or a std::runtime_error into null. RoomConnection::Open takes null as
// UNREACHABLE, so the game hears of it through OnConnectionFailed, like any failed attempt.
std::unique_ptr<RoomLink> MakeLink() {
    try {
        if (currentConnector) return currentConnector();
        Log::Error("Rooms: no server is set");
    } catch (const std::runtime_error& error) {
        Log::Error("Rooms: {}", error.what());
    }
    return nullptr;
}

}  // namespace

// Built on the first call, so a RoomComponent constructed before any Connect already has a list to
// join.
RoomSession& RoomClient::Session() {
    static RoomSession session;
    return session;
}

void RoomClient::Connector(RoomConnector connector, bool asksForTicket) {
    currentConnector = std::move(connector);
    connectorAsksForTicket = asksForTicket;
}
bool RoomClient::AsksForTicket() {
    return connectorAsksForTicket;
}
void RoomClient::Settings(const RoomSettings& settings) {
    Session().Settings(settings);
}

void RoomClient::Connect(std::string gameVersion, std::string ticket) {
    // The new link is made before the session retires the old one, so for a moment both exist.
    Session().Connect(MakeLink(), std::move(gameVersion), std::move(ticket));
}
void RoomClient::Disconnect() {
    Session().Disconnect();
}
bool RoomClient::IsConnected() {
    return Session().Connection().IsConnected();
}
int RoomClient::Ping() {
    return Session().Connection().Ping();
}
bool RoomClient::Paused() {
    return Session().Connection().Paused();
}
void RoomClient::Paused(bool paused) {
    Session().Connection().Paused(paused);
}

void RoomClient::CreateRoom(std::string name, RoomOptions options) {
    Session().CreateRoom(std::move(name), std::move(options));
}
void RoomClient::JoinRoom(std::string name) {
    Session().JoinRoom(std::move(name));
}
void RoomClient::JoinRandomRoom(PropertyTable filter) {
    Session().JoinRandomRoom(std::move(filter));
}

bool RoomClient::InRoom() {
    return Session().InRoom();
}
bool RoomClient::IsMaster() {
    return Session().IsMaster();
}
Room& RoomClient::CurrentRoom() {
    return Session().CurrentRoom();
}
RoomPlayer& RoomClient::LocalPlayer() {
    return CurrentRoom().LocalPlayer();
}
void RoomClient::Nickname(std::string nickname) {
    CurrentRoom().LocalNickname(std::move(nickname));
}
void RoomClient::SetPlayerProperties(const PropertyTable& changes) {
    CurrentRoom().SetLocalProperties(changes);
}

SceneObject* RoomClient::Spawn(std::string path, Vec3 position, Quat rotation, RoomValues data) {
    // The false marks an object of our own; SpawnRoomObject passes true in its place.
    return Session().Objects().Spawn({0, false, std::move(path), position, rotation, std::move(data)});
}

SceneObject* RoomClient::SpawnRoomObject(std::string path, Vec3 position, Quat rotation, RoomValues data) {
    return Session().Objects().Spawn({0, true, std::move(path), position, rotation, std::move(data)});
}

void RoomClient::Despawn(NetworkObject& view) {
    Session().Objects().Despawn(view);
}
NetworkObject* RoomClient::Find(ObjectId id) {
    return Session().Objects().Find(id);
}

}  // namespace brimbo
