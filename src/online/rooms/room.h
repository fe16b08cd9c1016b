#pragma once

#include <deque>

#include "protocol/rooms/room_messages.h"

namespace brimbo {

class RoomSession;

/// This client's copy of the room it is in. Once it has left, the copy stays readable and writes do nothing.
class Room {
public:
    explicit Room(RoomSession& session) : _session(session) {}

    const std::string& Name() const { return _name; }
    int MaxPlayers() const { return _options.maxPlayers; }
    int PlayerCount() const { return static_cast<int>(_players.size()); }

    bool Open() const { return _options.open; }
    void Open(bool open);
    bool Visible() const { return _options.visible; }
    void Visible(bool visible);

    /// The local copy. Changing it tells nobody until it is passed to SetProperties.
    PropertyTable& Properties() { return _options.properties; }
    void SetProperties(const PropertyTable& changes);

    /// The server has applied every write to the room so far. After Open(false), the player count is then final.
    bool WritesConfirmed() const { return _unconfirmed.empty(); }

    /// These references last until the next player joins or leaves. The local player comes first.
    const std::vector<RoomPlayer>& Players() const { return _players; }
    const RoomPlayer* FindPlayer(PlayerId id) const;
    RoomPlayer& LocalPlayer() { return _players.front(); }
    PlayerId LocalId() const { return _players.front().id; }
    PlayerId MasterId() const { return _master; }

    void LocalNickname(std::string nickname);
    void SetLocalProperties(const PropertyTable& changes);

private:
    friend class RoomSession;

    void Write(const msg::UpdateRoom& update);
    void Apply(const msg::UpdateRoom& update);

    void Announce(const PropertyTable& written);
    void Enter(PlayerId self, msg::Joined joined);
    void Receive(PlayerId sender, const msg::UpdateRoom& update);
    void Receive(PlayerId sender, const msg::UpdatePlayer& update);
    void Add(RoomPlayer player) { _players.push_back(std::move(player)); }
    void Remove(PlayerId leaver, PlayerId master);

    RoomSession& _session;
    std::string _name;
    RoomOptions _options;
    std::vector<RoomPlayer> _players = std::vector<RoomPlayer>(1);
    PlayerId _master = NO_PLAYER;
    std::deque<msg::UpdateRoom> _unconfirmed;
};

}  // namespace brimbo
