/*
 * Drives one client through a frame: Receive takes messages from the connection and routes each by
 * type to the room, the objects, the states or a Handle here, and Send later writes the states and
 * flushes. _place governs what is accepted: requests only when OUTSIDE, Joined only while JOINING,
 * in-room traffic only when IN_ROOM. Handlers update the room, objects and clocks before they
 * notify, so a listener sees the finished change. A BadMessage thrown while handling costs that
 * message, not the connection.
 */
#include "online/rooms/room_session.h"

namespace brimbo {
namespace {

template <class Message, class... Kinds>
constexpr bool IS_ONE_OF = (std::is_same_v<Message, Kinds> || ...);

// When the room has just filled up, the game needs a frame to see that and pause the queue, or a peer that is quick
// to load could have its characters spawned into our lobby. And a refusal that is retried must not stall the frame.
bool EndsTheFramesMessages(const msg::FromServer& message) {
    return std::holds_alternative<msg::Joined>(message.body) ||
           std::holds_alternative<msg::PlayerJoined>(message.body) ||
           std::holds_alternative<msg::JoinFailed>(message.body);
}

}  // namespace

void RoomSession::Receive(float frameSeconds) {
    _connection.Service(frameSeconds);
    while (auto arrival = _connection.Next()) {
        // Asked before Dispatch, because the message is moved away there.
        const bool last = EndsTheFramesMessages(arrival->message);
        Dispatch(std::move(*arrival));
        if (last) break;
    }
    // After the loop, so that the clocks advance with this frame's states already observed.
    _states.AdvanceClocks();

    if (const auto cause = _connection.TakeFailure()) {
        // TakeFailure has closed the connection by now, and _place is reset before the callbacks,
        // so a listener can call Connect from inside OnConnectionFailed without having it undone.
        _place = Place::OUTSIDE;
        Notify([&](RoomListener& listener) { listener.OnConnectionFailed(*cause); });
    }
}

void RoomSession::Send() {
    _states.SendIfDue();
    _connection.Flush();
}

void RoomSession::Connect(std::unique_ptr<RoomLink> link, std::string gameVersion, std::string ticket) {
    _place = Place::OUTSIDE;
    _connection.Open(std::move(link), std::move(gameVersion), std::move(ticket));
}

void RoomSession::Disconnect() {
    _place = Place::OUTSIDE;
    _connection.Close();
}

void RoomSession::Settings(const RoomSettings& settings) {
    _states.Rates(settings);
    _connection.Patience(settings.patience);
}

void RoomSession::CreateRoom(std::string name, RoomOptions options) {
    AskForRoom(msg::Attempt::CREATE,
               msg::CreateRoom{_room.LocalPlayer().nickname, std::move(name), std::move(options)});
}

void RoomSession::JoinRoom(std::string name) {
    AskForRoom(msg::Attempt::JOIN, msg::JoinRoom{_room.LocalPlayer().nickname, std::move(name)});
}

void RoomSession::JoinRandomRoom(PropertyTable filter) {
    AskForRoom(msg::Attempt::JOIN_RANDOM, msg::JoinRandomRoom{_room.LocalPlayer().nickname, std::move(filter)});
}

// What the server would drop us for is refused here, and reported like any other failure.
void RoomSession::AskForRoom(msg::Attempt attempt, const msg::FromClient& request) {
    // The refusal goes through the queue, so its callback comes out of Receive and never from
    // inside the call that asked.
    const auto refuse = [&](RoomError code, const char* why) {
        _connection.AnswerLocally({NO_PLAYER, msg::JoinFailed{attempt, {code, why}}});
    };
    if (!_connection.IsConnected() || _place != Place::OUTSIDE) {
        return refuse(RoomError::NOT_READY, "Not connected, or already bound for a room");
    }
    // Set before Send, so that a refusal queued by the catch finds JOINING and puts _place back to
    // OUTSIDE. Until that is dispatched, another request gets NOT_READY.
    _place = Place::JOINING;
    try {
        _connection.Send(request);
    } catch (const BadMessage& fault) {
        refuse(attempt == msg::Attempt::JOIN ? RoomError::GAME_DOES_NOT_EXIST : RoomError::BAD_REQUEST, fault.what());
    }
}

void RoomSession::Dispatch(RoomConnection::Arrival arrival) {
    const PlayerId sender = arrival.message.sender;
    const auto route = [&]<class Message>(Message& message) {
        // Outside a room, anything but these three kinds is dropped without a log line.
        if (!InRoom() && !IS_ONE_OF<Message, msg::Welcome, msg::Joined, msg::JoinFailed>) return;
        if constexpr (IS_ONE_OF<Message, msg::States>) {
            _states.Receive(sender, message, arrival.time);
        } else if constexpr (IS_ONE_OF<Message, msg::Spawn, msg::Despawn, msg::TakeOwnership, msg::Call>) {
            _objects.Receive(sender, std::move(message));
        } else if constexpr (IS_ONE_OF<Message, msg::UpdateRoom, msg::UpdatePlayer>) {
            _room.Receive(sender, message);
        } else {
            Handle(sender, std::move(message));
        }
    };
    try {
        std::visit(route, arrival.message.body);
    } catch (const BadMessage& fault) {
        Log::Warning("Rooms: dropped a message from player {}: {}", sender, fault.what());
    }
}

void RoomSession::Handle(PlayerId, msg::Welcome) {
    Notify([](RoomListener& listener) { listener.OnConnectedToMaster(); });
}

void RoomSession::Handle(PlayerId self, msg::Joined message) {
    // For this message the sender field carries our own new id.
    if (_place != Place::JOINING || self <= NO_PLAYER || self > MAX_PLAYER_ID) {
        throw BadMessage("a bad welcome to a room");
    }
    _place = Place::IN_ROOM;
    _room.Enter(self, std::move(message));
    _objects.EnterRoom();
    // Drops the clocks of the last room and makes the first send due at once if there are peers.
    _states.EnterRoom();
    Notify([](RoomListener& listener) { listener.OnJoinedRoom(); });
}

void RoomSession::Handle(PlayerId, msg::JoinFailed message) {
    // NOT_READY also refuses a second request while the first is still out. Ask for room A and at
    // once for room B: B is refused, _place stays JOINING, and the Joined for A is still accepted.
    if (_place == Place::JOINING && message.failure.code != RoomError::NOT_READY) _place = Place::OUTSIDE;
    Notify([&](RoomListener& listener) {
        switch (message.attempt) {
            case msg::Attempt::CREATE: return listener.OnCreateRoomFailed(message.failure);
            case msg::Attempt::JOIN: return listener.OnJoinRoomFailed(message.failure);
            case msg::Attempt::JOIN_RANDOM: return listener.OnRandomJoinFailed(message.failure);
        }
    });
}

void RoomSession::Handle(PlayerId sender, msg::PlayerJoined message) {
    if (_room.FindPlayer(sender) || _room.PlayerCount() >= RoomLimits::PLAYERS) throw BadMessage("a player too many");
    // A local copy, so the reference given to listeners holds even if one of them changes the
    // room.
    const RoomPlayer newcomer{sender, std::move(message.nickname), {}};
    _room.Add(newcomer);
    Notify([&](RoomListener& listener) { listener.OnRoomPlayerConnected(newcomer); });
}

void RoomSession::Handle(PlayerId sender, msg::PlayerLeft message) {
    if (!_room.FindPlayer(sender) || sender == _room.LocalId()) throw BadMessage("no such player can leave");
    // Copied, like the master check below, before Remove takes the player out and is given the new
    // master.
    const RoomPlayer leaver = *_room.FindPlayer(sender);
    const bool wasMaster = _room.MasterId() == sender;

    const std::vector<ObjectId> passed = _objects.HandOver(sender, message.master);
    _room.Remove(sender, message.master);
    // Late states cannot bring the clock back: StateExchange::Receive ignores a sender that the
    // room no longer has.
    _states.Forget(sender);

    if (wasMaster) Notify([](RoomListener& listener) { listener.OnMasterChanged(); });
    for (const ObjectId id : passed) _objects.AnnounceOwner(id);
    Notify([&](RoomListener& listener) { listener.OnRoomPlayerDisconnected(leaver); });
}

}  // namespace brimbo
