#pragma once

#include <gmock/gmock.h>

#include "base/signal.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_session.h"
#include "server/rooms/local_room_server.h"
#include "support/lossy_link.h"

namespace brimbo {

/// A real client, run by the world's frames beside any others, that keeps a journal of what happens to it.
class TestClient : public RoomListener {
public:
    explicit TestClient(std::string nickname);
    ~TestClient() override;
    static TestClient& Holding(NetworkObject& view);

    void Connect(std::unique_ptr<RoomLink> link, std::string version = "1");
    Room& CurrentRoom() { return session.CurrentRoom(); }
    NetworkObject& Spawn(std::string path, RoomValues data = {}, bool belongsToRoom = false);
    /// This client's instance of an object of the scene.
    NetworkObject& Place(std::string_view path);
    NetworkObject* CopyOf(const NetworkObject& view) { return session.Objects().Find(view.Id()); }
    /// The entries since the last call.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }

    RoomSession session;
    std::vector<std::string> journal;

private:
    void OnConnectionFailed(DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(const RoomFailure& failure) override { NoteFailure("create", failure); }
    void OnJoinRoomFailed(const RoomFailure& failure) override { NoteFailure("join", failure); }
    void OnRandomJoinFailed(const RoomFailure& failure) override { NoteFailure("random", failure); }
    void OnRoomPlayerDisconnected(const RoomPlayer& player) override;
    void OnMasterChanged() override { journal.emplace_back("new master"); }
    void OnRoomPropertiesChanged(const PropertyTable& written) override;
    void OnOwnerChanged(NetworkObject& view) override;
    void NoteFailure(std::string_view attempt, const RoomFailure& failure);

    Subscription _receive;
    Subscription _send;
};

enum class Card : int16_t { YELLOW, RED };
constexpr bool IsKnown(Card card) {
    return card <= Card::RED && card >= Card::YELLOW;
}

/// On "Prefab/Probe" (spawnable) and "Prefab/SceneProbe" (scene id 1). Writes what it is told into its client's
/// journal.
class Probe : public Component, public NetworkView, public SpawnCheck {
public:
    int number = 0;  // its view
    int statesRead = 0;

private:
    void OnCreate() override;
    void OnHide() override { Note("gone"); }
    void OnSerializeNetworkView(NetworkStream& stream) override;
    void CheckSpawn(const NetworkObject& view) const override;

    void Say(const std::string& text, const CallInfo& info) { Note(fmt::format("{} from {}", text, info.sender)); }
    void Relay();
    void Book(Card card, float minute) { Note(fmt::format("card {} at {}", static_cast<int>(card), minute)); }
    void Note(std::string entry) { _client->journal.push_back(std::move(entry)); }

    Ref<NetworkObject> _view;
    TestClient* _client = nullptr;
};

class RoomTest : public testing::Test {
public:
    RoomTest();
    ~RoomTest() override;

protected:
    /// Lets everything that is on its way arrive.
    static void Settle();
    void Connect(TestClient& client, NetworkConditions conditions = {}, std::string version = "1");
    /// The host, player 1, makes "room" and the guest, player 2, joins it.
    void Meet(NetworkConditions conditions = {}, int maxPlayers = 2);

    server::LocalRoomServer server;
    TestClient host{"Host"};
    TestClient guest{"Guest"};
    TestClient third{"Third"};
};

}  // namespace brimbo
