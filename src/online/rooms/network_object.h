#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "online/rooms/network_view.h"
#include "online/rooms/remote_call.h"

namespace brimbo {

class DataNode;
class RoomSession;
namespace msg {
struct Call;
}

/// For a component on a spawned template's root: vets the spawn data before any OnCreate runs.
class SpawnCheck {
public:
    /// Throw BadMessage to refuse the spawn. The id, the owner and the data can be read.
    virtual void CheckSpawn(const NetworkObject& view) const = 0;

protected:
    ~SpawnCheck() = default;
};

/// Gives a scene object the same identity on every client of the room. Only its owner simulates it; the others hold
/// copies that follow its views and its calls. Id, owner and spawn data are set before any OnCreate of the object.
///
/// Template fields:
///   sceneId    1..63 for an object that is placed in the scene. It starts with the master.
///   spawnable  true on the root of a template that may be spawned through the room.
///   observed   the components whose views are exchanged, by class: ["Ball", "PositionSync", "Model:PositionSync"].
class NetworkObject : public Component {
public:
    ~NetworkObject() override;
    static void Describe(Schema& schema);

    ObjectId Id() const { return _id; }
    bool IsMine() const;  // keeps its last answer after a disconnection
    PlayerId OwnerId() const;
    const RoomPlayer& Owner() const;  // until the next player joins or leaves
    const RoomValues& SpawnData() const { return _spawnData; }

    /// Room objects and objects of the scene pass to whoever asks; RoomListener::OnOwnerChanged says when.
    /// A player's own objects stay with that player.
    void RequestOwnership();

    /// Every client must observe the same components in the same order. The component must be a NetworkView.
    void Observe(Component& view);

    /// Handlers take bool, int16_t, int, float, std::string and enums, and may throw BadMessage to drop the call.
    template <class Receiver, class... Parameters>
    void Register(std::string name, Receiver* receiver, void (Receiver::*handler)(Parameters...),
                  Sender allowed = Sender::ANYONE) {
        const auto run = [=](const RoomValues& arguments, const CallInfo& info) {
            detail::InvokeHandler(*receiver, handler, arguments, info);
        };
        _handlers.push_back({std::move(name), allowed, receiver, run});
    }

    /// These do nothing outside a room or once the object is gone.
    template <class... Arguments>
    void Call(std::string_view name, Target target, const Arguments&... arguments) {
        Send(name, target, {RoomValue(arguments)...});
    }
    template <class... Arguments>
    void CallPlayer(std::string_view name, PlayerId player, const Arguments&... arguments) {
        Send(name, player, {RoomValue(arguments)...});
    }

    /// The moment, on the owner's clock, that a copy should show this frame.
    double PlaybackTime() const;

private:
    friend class NetworkObjects;
    friend class StateExchange;

    struct Handler {
        std::string name;
        Sender allowed;
        Ref<Component> receiver;
        std::function<void(const RoomValues&, const CallInfo&)> run;
    };

    struct ObservedView {
        Ref<Component> component;
        NetworkView* view;
    };

    void OnCreate() override;
    void SceneId(DataNode node);
    void Observed(DataNode node);
    RoomSession& Session() const;
    bool IsLive() const;

    void Send(std::string_view name, Target target, RoomValues arguments);
    void Send(std::string_view name, PlayerId player, RoomValues arguments);
    void Deliver(const msg::Call& call, bool toPeers, bool here);
    void Run(const msg::Call& call, PlayerId sender);
    bool Allows(Sender allowed, PlayerId sender) const;

    Packet WriteViews();
    void ReadViews(PacketView views, double sentAt);
    void Serialize(ObservedView observed, NetworkStream stream);

    RoomSession* _session = nullptr;
    ObjectId _id = 0;
    bool _spawnable = false;
    bool _belongsToRoom = true;
    bool _gone = false;
    PlayerId _owner = NO_PLAYER;  // none: an object of the scene that is still with the master
    PlayerId _formerOwner = NO_PLAYER;
    double _ownerSince = 0;  // on the connection's clock
    RoomValues _spawnData;
    std::vector<ObservedView> _observed;
    std::vector<Handler> _handlers;
};

}  // namespace brimbo
