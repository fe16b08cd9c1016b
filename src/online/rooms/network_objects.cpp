#include "online/rooms/network_objects.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_session.h"

namespace brimbo {
namespace {

// A peer names the file, so it gets exactly one way to spell each template and no way to reach anything else.
bool IsPlainTemplatePath(std::string_view path) {
    const auto plain = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '/' || c == '_' || c == '-'; };
    return path.starts_with("Prefab/") && path.find("//") == path.npos && std::ranges::all_of(path, plain);
}

const Template& SpawnableTemplate(std::string_view path) {
    const Template* source = IsPlainTemplatePath(path) ? Template::Find(path) : nullptr;
    const auto view = source ? source->Root().Find("NetworkObject") : std::nullopt;
    if (!view || !view->Get("spawnable", false)) throw BadMessage(fmt::format("{:?} is no spawnable template", path));
    return *source;
}

/// Longer than a state can trail a message of the reliable stream that the server sent after it.
constexpr double REORDER_SECONDS = 0.5;

void CheckNumbers(const msg::Spawn& spawn) {
    constexpr float ROUNDING = 0.01f;
    // Far beyond any scene, and far short of where squared distances overflow.
    constexpr float MAX_DISTANCE = 10'000;
    const bool inReach = Length(spawn.position) <= MAX_DISTANCE;
    const bool isRotation = std::abs(glm::length(spawn.rotation) - 1) < ROUNDING;
    if (!inReach || !isRotation || !spawn.data.AllFinite()) throw BadMessage("a spawn has a bad number");
}

}  // namespace

NetworkObjects::~NetworkObjects() {
    _all.ForEach([this](NetworkObject& view) { Retire(view); });
}

// The peers hear of the object before it is created here, because it may make calls while it is.
SceneObject* NetworkObjects::Spawn(msg::Spawn spawn) {
    if (!_session.InRoom() || (spawn.belongsToRoom && !_session.IsMaster())) return nullptr;
    spawn.object = NextId();
    NetworkObject& view = Prepare(_session.CurrentRoom().LocalId(), spawn);
    _session.Connection().Send(spawn);
    Activate(view);
    return &view.Object();
}

void NetworkObjects::Receive(PlayerId sender, msg::Spawn spawn) {
    if (spawn.object <= MAX_SCENE_OBJECT_ID || Find(spawn.object)) throw BadMessage("a spawn has a bad id");
    try {
        Activate(Prepare(sender, spawn));
    } catch (const DataError& error) {
        throw BadMessage(error.what());
    }
}

NetworkObject& NetworkObjects::Prepare(PlayerId owner, const msg::Spawn& spawn) {
    CheckNumbers(spawn);
    SceneObject& object = SpawnableTemplate(spawn.path).InstantiateInactive();
    object.Position(spawn.position);
    object.Rotation(spawn.rotation);

    NetworkObject& view = *object.Get<NetworkObject>();
    view._session = &_session;
    view._id = spawn.object;
    view._owner = owner;
    view._belongsToRoom = spawn.belongsToRoom;
    view._spawnData = spawn.data;
    try {
        for (const SpawnCheck* check : object.GetAllInChildren<SpawnCheck>(Search::ALL)) check->CheckSpawn(view);
    } catch (...) {
        Remove(view);
        throw;
    }
    return view;
}

void NetworkObjects::Activate(NetworkObject& view) {
    _all.Add(&view);
    view.Object().SetActive(true);
}

ObjectId NetworkObjects::NextId() {
    const ObjectId first = _session.CurrentRoom().LocalId() * OBJECT_IDS_PER_PLAYER;
    for (int tried = 0; tried < OBJECT_IDS_PER_PLAYER; ++tried) {
        _serial = _serial % (OBJECT_IDS_PER_PLAYER - 1) + 1;
        if (!Find(first + _serial)) return first + _serial;
    }
    throw std::length_error("every object id is in use");
}

void NetworkObjects::Despawn(NetworkObject& view) {
    if (!view.IsLive()) return;
    if (IsSceneObjectId(view.Id()) || !(view.IsMine() || (view._belongsToRoom && _session.IsMaster()))) {
        return Log::Warning("Rooms: {} is not ours to remove", view.Object().Name());
    }
    _session.Connection().Send(msg::Despawn{view.Id()});
    Remove(view);
}

void NetworkObjects::Receive(PlayerId, msg::Despawn despawn) {
    if (NetworkObject* view = Find(despawn.object)) Remove(*view);
}

// The object lingers until the end of the frame, but takes no further part in it.
void NetworkObjects::Remove(NetworkObject& view) {
    Retire(view);
    view.Object().SetActive(false);
    view.Object().Destroy();
}

// From here on the object is an ordinary one, which may outlive its room or its session.
void NetworkObjects::Retire(NetworkObject& view) {
    view._gone = true;
    view._session = nullptr;
    Forget(view);
}

void NetworkObjects::Forget(NetworkObject& view) {
    _all.Remove(&view);
}

NetworkObject* NetworkObjects::Find(ObjectId id) {
    NetworkObject* found = nullptr;
    _all.ForEach([&](NetworkObject& view) { found = view.Id() == id ? &view : found; });
    return found;
}

void NetworkObjects::AddSceneObject(NetworkObject& view) {
    if (Find(view.Id())) throw std::logic_error(fmt::format("two objects have the scene id {}", view.Id()));
    view._session = &_session;
    if (const auto taken = _sceneOwners.find(view.Id()); taken != _sceneOwners.end()) view._owner = taken->second;
    _all.Add(&view);
}

// The word may come after the new owner's states have told us.
void NetworkObjects::Receive(PlayerId sender, msg::TakeOwnership request) {
    if (IsSceneObjectId(request.object)) _sceneOwners[request.object] = sender;
    NetworkObject* view = Find(request.object);
    if (!view || view->OwnerId() == sender) return;
    view->_formerOwner = view->OwnerId();
    view->_owner = sender;
    view->_ownerSince = _session.Connection().Now();
    AnnounceOwner(request.object);
}

// The server passes on the states of an object from its owner alone. States from another, well after our last word of
// its owner, mean that a hand-over has been held up on its way to us while the states that came after it were not.
bool NetworkObjects::HandedOverBy(NetworkObject& view, PlayerId sender, double arrivedAt) {
    if (!view._belongsToRoom || arrivedAt < view._ownerSince + REORDER_SECONDS) return false;
    Receive(sender, msg::TakeOwnership{view.Id()});
    return true;
}

void NetworkObjects::AnnounceOwner(ObjectId id) {
    if (NetworkObject* view = Find(id)) {
        _session.Notify([&](RoomListener& listener) { listener.OnOwnerChanged(*view); });
    }
}

void NetworkObjects::Receive(PlayerId sender, const msg::Call& call) {
    if (NetworkObject* view = Find(call.object)) view->Run(call, sender);
}

void NetworkObjects::EnterRoom() {
    _sceneOwners.clear();
    _serial = 0;
    _all.ForEach([this](NetworkObject& view) {
        if (IsSceneObjectId(view.Id())) {
            view._owner = view._formerOwner = NO_PLAYER;
        } else {
            Retire(view);
        }
    });
}

std::vector<ObjectId> NetworkObjects::HandOver(PlayerId leaver, PlayerId master) {
    _all.ForEach([&](NetworkObject& view) {
        if (view.OwnerId() == leaver && !view._belongsToRoom) Remove(view);
    });

    std::vector<ObjectId> passed;
    _all.ForEach([&](NetworkObject& view) {
        if (view.OwnerId() != leaver) return;
        view._owner = master;
        view._ownerSince = _session.Connection().Now();
        passed.push_back(view.Id());
    });
    std::erase_if(_sceneOwners, [&](const auto& taken) { return taken.second == leaver; });
    return passed;
}

}  // namespace brimbo
