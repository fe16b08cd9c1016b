/*
 * Carries calls and view states between the clients' versions of one object. A call goes from Send
 * to Deliver, which passes it to the peers, to Run on this client, or to both. WriteViews and
 * ReadViews match views purely by their position in `_observed`, so that order is part of the
 * protocol. A BadMessage is caught in Run or Serialize and costs just that call or that view's
 * state.
 */
#include "online/rooms/network_object.h"

#include "engine/scene/schema.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"

namespace brimbo {

NetworkObject::~NetworkObject() {
    // `_session` is a raw pointer, so the session must outlive the objects that it was given to.
    if (_session) _session->Objects().Forget(*this);
}

void NetworkObject::Describe(Schema& schema) {
    schema.Field("sceneId", &NetworkObject::SceneId)
        .Field("spawnable", &NetworkObject::_spawnable)
        .Field("observed", &NetworkObject::Observed);
}

void NetworkObject::SceneId(DataNode node) {
    _id = node.As<int>();
    if (!IsSceneObjectId(_id)) node.Fail(fmt::format("expected 1 to {}", MAX_SCENE_OBJECT_ID));
}

void NetworkObject::Observed(DataNode node) {
    for (const DataNode item : node.Items()) {
        const std::string_view text = item.Text();
        // "Model:PositionSync" means the PositionSync on the object "Model"; plain "Ball" means
        // the Ball on this object.
        const size_t colon = text.find(':');
        const bool here = colon == text.npos;
        const Schema* schema = Schema::Named(here ? text : text.substr(colon + 1));
        const auto& components = (here ? Object() : Binding::Resolve(item, text.substr(0, colon))).Components();
        const auto view = std::ranges::find(components, schema, [](const auto& each) { return Schema::Of(*each); });
        // The order of the tests matters: the end iterator must be ruled out before `view` is
        // dereferenced.
        if (!schema || view == components.end() || !dynamic_cast<NetworkView*>(view->get())) item.Fail("no such view");
        Observe(**view);
    }
}

void NetworkObject::OnCreate() {
    // An object that already has a session is not added again, and one without a valid scene id is
    // left unregistered.
    if (!_session && IsSceneObjectId(_id)) Session().Objects().AddSceneObject(*this);
}

RoomSession& NetworkObject::Session() const {
    return _session ? *_session : RoomClient::Session();
}
bool NetworkObject::IsLive() const {
    return _id != 0 && !_gone && Session().InRoom();
}

bool NetworkObject::IsMine() const {
    return OwnerId() == Session().CurrentRoom().LocalId();
}
PlayerId NetworkObject::OwnerId() const {
    // An object without an owner follows the master: when the master changes from player 1 to
    // player 4, the answer changes too, with no update to `_owner`.
    return _owner != NO_PLAYER ? _owner : Session().CurrentRoom().MasterId();
}

const RoomPlayer& NetworkObject::Owner() const {
    // Static, so that the returned reference stays valid when the owner is not among the room's
    // players.
    static const RoomPlayer NOBODY;
    const RoomPlayer* owner = Session().CurrentRoom().FindPlayer(OwnerId());
    return owner ? *owner : NOBODY;
}

void NetworkObject::RequestOwnership() {
    // This only asks; `_owner` is unchanged here, so IsMine stays false for now.
    if (IsLive() && !IsMine()) Session().Connection().Send(msg::TakeOwnership{_id});
}

double NetworkObject::PlaybackTime() const {
    return Session().States().PlaybackTime(OwnerId());
}

void NetworkObject::Send(std::string_view name, Target target, RoomValues arguments) {
    msg::Call call{_id, msg::Audience::OTHERS, NO_PLAYER, std::string(name), std::move(arguments)};
    // Both targets send the same message to the others; ALL also runs the call on this client.
    if (target == Target::ALL || target == Target::OTHERS) return Deliver(call, true, target == Target::ALL);

    call.audience = target == Target::OWNER ? msg::Audience::OWNER : msg::Audience::MASTER;
    const bool here = target == Target::OWNER ? IsMine() : Session().IsMaster();
    // A call to the owner or the master either runs here or goes to the peers, not both.
    Deliver(call, !here, here);
}

void NetworkObject::Send(std::string_view name, PlayerId player, RoomValues arguments) {
    const bool here = player == Session().CurrentRoom().LocalId();
    Deliver({_id, msg::Audience::PLAYER, player, std::string(name), std::move(arguments)}, !here, here);
}

// The peers come first, so that they see calls made by the handler in the order in which they ran here.
void NetworkObject::Deliver(const msg::Call& call, bool toPeers, bool here) {
    if (!IsLive()) return;
    if (toPeers && Session().HasPeers()) Session().Connection().Send(call);
    // A local call passes the same checks in Run as any other, so a sender who is not allowed is
    // refused here too.
    if (here) Run(call, Session().CurrentRoom().LocalId());
}

void NetworkObject::Run(const msg::Call& call, PlayerId sender) {
    Guard([&] {
        try {
            // The first handler of that name whose receiver still exists wins, so a dead receiver
            // does not hide a later registration.
            const auto known = std::ranges::find_if(
                _handlers, [&](const Handler& each) { return each.receiver && each.name == call.name; });
            if (known == _handlers.end()) throw BadMessage("unknown name");
            if (!Allows(known->allowed, sender)) throw BadMessage("not theirs to make");
            if (!call.arguments.AllFinite()) throw BadMessage("a number is not finite");
            // A copy, since the handler may call Register, and a growing `_handlers` would destroy
            // the function while it runs.
            const auto run = known->run;
            run(call.arguments, {sender});
        } catch (const BadMessage& fault) {
            Log::Warning("Rooms: dropped the call {:?} from player {}: {}", call.name, sender, fault.what());
        }
    });
}

bool NetworkObject::Allows(Sender allowed, PlayerId sender) const {
    // The former owner is still accepted, so a call already on its way when ownership passed is
    // not dropped.
    if (allowed == Sender::OWNER) return sender == OwnerId() || sender == _formerOwner;
    return allowed == Sender::ANYONE || sender == Session().CurrentRoom().MasterId();
}

void NetworkObject::Observe(Component& view) {
    auto& serializer = dynamic_cast<NetworkView&>(view);
    // Entries of dead components are removed only here. Until then they keep their place and write
    // empty blocks, so the views after them do not shift.
    std::erase_if(_observed,
                  [](const ObservedView& each) { return !each.component || each.component->Object().IsDoomed(); });
    if (std::ranges::count(_observed, &serializer, &ObservedView::view) == 0) _observed.push_back({&view, &serializer});
}

// Each view has a block of its own, so one that writes nothing yet does not shift the rest.
Packet NetworkObject::WriteViews() {
    Packet views;
    Packet block;
    // A copy, since a view may have another observed.
    for (const ObservedView& observed : std::vector(_observed)) {
        block.clear();
        Serialize(observed, {*this, block});
        // Written even when empty, because the reader counts blocks to find the view.
        WireWriter(views).Block(block);
    }
    return views;
}

void NetworkObject::ReadViews(PacketView views, double sentAt) {
    WireReader reader(views);
    // Stops at the shorter side: with two views, a third block is ignored, and with one block the
    // second view keeps its state. The size is checked on each turn, as a view may have another
    // observed.
    for (size_t i = 0; i < _observed.size() && !reader.AtEnd(); ++i) {
        const PacketView block = reader.Block();
        if (!block.empty()) Serialize(_observed[i], {*this, block, sentAt});
    }
}

// `observed` is taken by value, so it stays valid if the view's own code makes `_observed` grow.
void NetworkObject::Serialize(ObservedView observed, NetworkStream stream) {
    Guard([&] {
        try {
            if (observed.component) observed.view->OnSerializeNetworkView(stream);
        } catch (const BadMessage& fault) {
            Log::Warning("Rooms: dropped a state of {}: {}", Object().Name(), fault.what());
        }
    });
}

}  // namespace brimbo
