/*
 * Shows local writes to the room at once and reconciles them with everyone else's. Write sends an
 * update, queues it in _unconfirmed and applies it; when it comes back under our own id, Receive
 * drops the oldest entry. Another player's update is applied with the queue replayed on top.
 * Player updates have no such queue.
 */
#include "online/rooms/room.h"

#include <algorithm>

#include "online/rooms/room_session.h"

namespace brimbo {

void Room::Open(bool open) {
    if (open != Open()) Write({open, std::nullopt, {}});
}

void Room::Visible(bool visible) {
    if (visible != Visible()) Write({std::nullopt, visible, {}});
}

void Room::SetProperties(const PropertyTable& changes) {
    if (!changes.Empty()) Write({std::nullopt, std::nullopt, changes});
}

const RoomPlayer* Room::FindPlayer(PlayerId id) const {
    const auto player = std::ranges::find(_players, id, &RoomPlayer::id);
    return player == _players.end() ? nullptr : &*player;
}

void Room::LocalNickname(std::string nickname) {
    // Outside a room the name is only stored; Enter carries it into the next one.
    if (_session.InRoom()) _session.Connection().Send(msg::UpdatePlayer{nickname, {}});
    LocalPlayer().nickname = std::move(nickname);
}

void Room::SetLocalProperties(const PropertyTable& changes) {
    if (!_session.InRoom()) return;
    const msg::UpdatePlayer update{std::nullopt, changes};
    _session.Connection().Send(update);
    Receive(LocalId(), update);
}

void Room::Write(const msg::UpdateRoom& update) {
    if (!_session.InRoom()) return;
    _session.Connection().Send(update);
    _unconfirmed.push_back(update);
    Apply(update);
    Announce(update.properties);
}

void Room::Apply(const msg::UpdateRoom& update) {
    _options.open = update.open.value_or(_options.open);
    _options.visible = update.visible.value_or(_options.visible);
    _options.properties.Merge(update.properties);
}

void Room::Announce(const PropertyTable& written) {
    if (!written.Empty()) _session.Notify([&](RoomListener& listener) { listener.OnRoomPropertiesChanged(written); });
}

void Room::Enter(PlayerId self, msg::Joined joined) {
    _name = std::move(joined.name);
    _options = std::move(joined.options);
    _master = joined.master;
    _unconfirmed.clear();
    // The local player must be at the front, where LocalPlayer and LocalId look. The new list is
    // built before the old one goes, so the nickname survives while the properties start empty.
    _players = {{self, LocalPlayer().nickname, {}}};
    for (RoomPlayer& player : joined.players) {
        if (!FindPlayer(player.id)) Add(std::move(player));
    }
}

void Room::Receive(PlayerId sender, const msg::UpdateRoom& update) {
    if (sender == LocalId()) {
        // Already applied in Write, so applying it again could undo a later write of ours.
        if (!_unconfirmed.empty()) _unconfirmed.pop_front();
        return;
    }
    // Our writes that are still on their way reach the server after this one, so they win everywhere.
    Apply(update);
    // If our open = false is still queued when a peer's open = true arrives, this turns it back to
    // false.
    for (const msg::UpdateRoom& ours : _unconfirmed) Apply(ours);
    Announce(update.properties);
}

void Room::Receive(PlayerId sender, const msg::UpdatePlayer& update) {
    const auto player = std::ranges::find(_players, sender, &RoomPlayer::id);
    if (player == _players.end()) return;
    player->nickname = update.nickname.value_or(player->nickname);
    player->properties.Merge(update.properties);
    // Listeners get a copy, which stays valid if _players changes meanwhile.
    _session.Notify([changed = *player](RoomListener& listener) { listener.OnPlayerPropertiesChanged(changed); });
}

void Room::Remove(PlayerId leaver, PlayerId master) {
    std::erase_if(_players, [&](const RoomPlayer& player) { return player.id == leaver; });
    _master = master;
}

}  // namespace brimbo
