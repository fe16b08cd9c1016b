/*
 * Implements the clients, the Probe component and the fixture that the room tests share. Each
 * TestClient hooks its session into the world's phases, so running frames is enough to receive and
 * send for all of them. Session events and Probe's handlers end up as text in the client's
 * journal. A Probe finds its client through the list below, which works only if its object is
 * registered with a session first.
 */
#include "room_fixture.h"

#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

// In order of construction, each client adding and removing itself. The position also sets a
// client's network seed in RoomTest::Connect.
std::vector<TestClient*> clients;

}  // namespace

TestClient::TestClient(std::string nickname)
    : _receive(World::On(Phase::MESSAGES).Connect([this] { session.Receive(Time::Delta()); })),
      _send(World::On(Phase::SEND).Connect([this] { session.Send(); })) {
    clients.push_back(this);
    session.Listeners().Add(this);
    session.Settings({.sendRate = 15, .serializationRate = 15});
    CurrentRoom().LocalNickname(std::move(nickname));
}

TestClient::~TestClient() {
    std::erase(clients, this);
}

// Each client in the room may have a copy with the same id, so the address tells which one holds
// this very instance. One of them must, as the result is dereferenced unchecked.
TestClient& TestClient::Holding(NetworkObject& view) {
    return **std::ranges::find(clients, &view, [&](TestClient* client) { return client->CopyOf(view); });
}

void TestClient::Connect(std::unique_ptr<RoomLink> link, std::string version) {
    session.Connect(std::move(link), std::move(version));
}

// Only for spawns that succeed. A test that expects a refusal calls Objects().Spawn itself and
// gets a null pointer.
NetworkObject& TestClient::Spawn(std::string path, RoomValues data, bool belongsToRoom) {
    return *session.Objects().Spawn({0, belongsToRoom, std::move(path), {}, {}, std::move(data)})->Get<NetworkObject>();
}

NetworkObject& TestClient::Place(std::string_view path) {
    // Kept inactive until the session knows it, as Probe::OnCreate looks for its client through
    // the session's objects.
    SceneObject& object = Template::Get(path).InstantiateInactive();
    NetworkObject& view = *object.Get<NetworkObject>();
    session.Objects().AddSceneObject(view);
    object.SetActive(true);
    return view;
}

void TestClient::OnConnectionFailed(DisconnectCause cause) {
    journal.emplace_back(cause == DisconnectCause::UNREACHABLE ? "unreachable" : "lost");
}

void TestClient::OnJoinedRoom() {
    journal.push_back("joined " + CurrentRoom().Name());
}

void TestClient::OnRoomPlayerDisconnected(const RoomPlayer& player) {
    journal.push_back(fmt::format("{} left as {}", player.nickname, player.properties.Text("skin", "nobody")));
}

void TestClient::OnRoomPropertiesChanged(const PropertyTable& written) {
    // Notes only the first property written, so the table must not be empty.
    journal.push_back("property " + written.entries.front().first);
}

void TestClient::OnOwnerChanged(NetworkObject& view) {
    journal.push_back(fmt::format("{} to {}", view.Id(), view.Owner().nickname));
}

void TestClient::NoteFailure(std::string_view attempt, const RoomFailure& failure) {
    journal.push_back(fmt::format("{} failed {}", attempt, static_cast<int>(failure.code)));
}

void Probe::OnCreate() {
    _view = Object().Get<NetworkObject>();
    _client = &TestClient::Holding(*_view);
    _view->Register("Say", this, &Probe::Say);
    _view->Register("MasterSays", this, &Probe::Say, Sender::MASTER);
    _view->Register("OwnerSays", this, &Probe::Say, Sender::OWNER);
    _view->Register("Relay", this, &Probe::Relay);
    _view->Register("Book", this, &Probe::Book);
    if (_view->SpawnData().Size() == 0) return;

    const auto name = _view->SpawnData().At<std::string>(0);
    Note("created " + name);
    // Only the owner's instance speaks, or every copy would send the words as well. The call is
    // made while the object is still being created.
    if (name == "talker" && _view->IsMine()) _view->Call("Say", Target::OTHERS, "first words");
}

void Probe::Relay() {
    Note("relay");
    _view->Call("Say", Target::OTHERS, "relayed");
}

void Probe::OnSerializeNetworkView(NetworkStream& stream) {
    if (stream.IsWriting()) return stream.Write(number);
    number = stream.Read<int>();
    ++statesRead;
}

void Probe::CheckSpawn(const NetworkObject& view) const {
    // The value is dropped because the reading is the check: data such as {7} is not text, and At
    // refuses it.
    if (view.SpawnData().Size() > 0) view.SpawnData().At<std::string>(0);
}

RoomTest::RoomTest() {
    // The component and templates outlive a single test, so only the first fixture registers them.
    if (Schema::Named("Probe")) return;
    RegisterComponent<Probe>("Probe");
    Template::Define("Prefab/Probe", R"({"Probe": {}, "NetworkObject": {"spawnable": true, "observed": ["Probe"]}})");
    Template::Define("Prefab/SceneProbe", R"({"Probe": {}, "NetworkObject": {"sceneId": 1, "observed": ["Probe"]}})");
}

RoomTest::~RoomTest() {
    // Runs before the members are destroyed, so a Probe that is hidden here can still write "gone"
    // into its client's journal.
    World::Clear();
}

void RoomTest::Settle() {
    RunSeconds(1);
}

void RoomTest::Connect(TestClient& client, NetworkConditions conditions, std::string version) {
    // Host, guest and third get the seed plus 0, 1 and 2, so their links do not lose and delay
    // packets in step.
    conditions.seed += std::ranges::find(clients, &client) - clients.begin();
    client.Connect(MakeLossyLink(server.Connect(), conditions), std::move(version));
    Settle();
}

void RoomTest::Meet(NetworkConditions conditions, int maxPlayers) {
    Connect(host, conditions);
    Connect(guest, conditions);
    host.session.CreateRoom("room", {.maxPlayers = maxPlayers});
    Settle();
    guest.session.JoinRoom("room");
    Settle();
    // Reading the journals also empties them, so a test starts without the entries for joining. A
    // failure here returns from Meet only, and the test's body goes on.
    ASSERT_THAT(host.Heard(), testing::ElementsAre("joined room"));
    ASSERT_THAT(guest.Heard(), testing::ElementsAre("joined room"));
}

}  // namespace brimbo
