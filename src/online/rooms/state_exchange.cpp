#include "online/rooms/state_exchange.h"

#include "online/rooms/network_object.h"
#include "online/rooms/room_session.h"

namespace brimbo {
namespace {

// A frame that comes this much before its tick still sends it: at 60 frames and 15 ticks, every fourth one does.
constexpr double EARLY_SECONDS = 0.004;

// Leaves room in the message for its header and for the id and the length of every object.
constexpr size_t BUNDLE_BYTES = RoomLimits::CLIENT_MESSAGE_BYTES - 8 * (1 + RoomLimits::LIST_ITEMS);

}  // namespace

void StateExchange::Rates(const RoomSettings& settings) {
    _tickSeconds = 1.0 / std::max(1, std::min(settings.sendRate, settings.serializationRate));
}

void StateExchange::EnterRoom() {
    _clocks.clear();
    _nextTick = 0;
}

void StateExchange::SendIfDue() {
    const double now = _session.Connection().Now();
    if (!_session.HasPeers() || now + EARLY_SECONDS < _nextTick) return;
    _nextTick = (now - _nextTick < _tickSeconds ? _nextTick : now) + _tickSeconds;
    Send(now);
}

void StateExchange::Send(double now) {
    msg::States bundle{static_cast<uint32_t>(std::llround(now * 1000)), {}};
    size_t bytes = 0;
    const auto sendBundle = [&] {
        if (!bundle.objects.empty()) _session.Connection().Send(bundle);
        bundle.objects.clear();
        bytes = 0;
    };

    _session.Objects().ForEach([&](NetworkObject& view) {
        if (view._observed.empty() || !view.IsMine()) return;
        Packet views = view.WriteViews();
        if (bytes + views.size() > BUNDLE_BYTES || bundle.objects.size() == RoomLimits::LIST_ITEMS) sendBundle();
        bytes += views.size();
        bundle.objects.push_back({view.Id(), std::move(views)});
    });
    sendBundle();
}

// States travel beside the reliable stream, so one can be ahead of or behind a spawn, a hand-over or a leave.
void StateExchange::Receive(PlayerId sender, const msg::States& states, double arrivedAt) {
    if (!_session.CurrentRoom().FindPlayer(sender)) return;
    PlaybackClock& clock = _clocks[sender];
    const double sentAt = states.milliseconds / 1000.0;
    if (sentAt < clock.NewestState()) return;
    clock.Observe(sentAt, arrivedAt);

    for (const auto& [id, views] : states.objects) {
        NetworkObject* view = _session.Objects().Find(id);
        if (!view || (view->OwnerId() != sender && !_session.Objects().HandedOverBy(*view, sender, arrivedAt)))
            continue;
        view->ReadViews(views, sentAt);
    }
}

void StateExchange::AdvanceClocks() {
    for (auto& [player, clock] : _clocks) clock.Advance(_session.Connection().Now(), _tickSeconds);
}

double StateExchange::PlaybackTime(PlayerId owner) const {
    const auto clock = _clocks.find(owner);
    return clock == _clocks.end() ? 0 : clock->second.Time();
}

}  // namespace brimbo
