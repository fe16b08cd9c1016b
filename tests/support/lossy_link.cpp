/*
 * Wraps a room link in two lanes that delay, drop and reorder packets. Send only puts a packet in
 * the upward lane; Service passes on what is due, services the inner link, and leads what arrived
 * through the downward lane. Times come from the link's own clock and draws from seeded streams.
 */
#include "support/lossy_link.h"

#include <map>

#include "protocol/rooms/room_messages.h"
#include "support/forwarding_link.h"

namespace brimbo {
namespace {

/// The packets on their way in one direction.
class Lane {
public:
    Lane(NetworkConditions conditions, uint64_t seed) : _conditions(conditions), _random(seed) {}

    void Put(double now, Packet packet, Delivery delivery) {
        double due = now + _conditions.DrawDelay(_random);
        const bool lost = _conditions.DrawLoss(_random);
        if (delivery == Delivery::RELIABLE) {
            // With a delay of 0.1, a lost packet put at 1.0 and drawn 0.1 is due at 1.3. The next,
            // put at 1.05, would be due at 1.15 but is held to 1.3 as well, and equal keys keep
            // their order of insertion.
            due = _lastReliable = std::max(_lastReliable, due + (lost ? 2 * _conditions.delay : 0));
        } else if (lost) {
            return;
        }
        _packets.emplace(due, std::pair(std::move(packet), delivery));
    }

    void TakeDue(double now, auto&& deliver) {
        for (; !Empty() && _packets.begin()->first <= now; _packets.erase(_packets.begin())) {
            std::apply(deliver, _packets.begin()->second);
        }
    }

    bool Empty() const { return _packets.empty(); }

private:
    NetworkConditions _conditions;
    RandomStream _random;
    std::multimap<double, std::pair<Packet, Delivery>> _packets;
    double _lastReliable = 0;
};

class LossyLink final : public ForwardingLink {
public:
    // The inverted seed gives the downward lane a different stream from the upward one.
    LossyLink(std::unique_ptr<RoomLink> link, NetworkConditions conditions)
        : ForwardingLink(std::move(link)),
          _delay(conditions.delay),
          _up(conditions, conditions.seed),
          _down(conditions, ~conditions.seed) {}

    void Service(float frameSeconds, std::vector<Packet>& arrived) override {
        _up.TakeDue(Now() + frameSeconds, [this](const Packet& packet, Delivery how) { _link->Send(packet, how); });
        // Closing waits for the upward lane to empty, so that packets sent before Close still go
        // out.
        if (_closing && _up.Empty()) _link->Close();

        std::vector<Packet> fresh;
        _link->Service(frameSeconds, fresh);
        for (Packet& packet : fresh) {
            // Arriving packets do not say how they were sent, so their type decides. It must be
            // read before the packet is moved.
            const bool isState = std::holds_alternative<msg::States>(msg::DecodeFromServer(packet).body);
            _down.Put(Now(), std::move(packet), isState ? Delivery::LOSSY : Delivery::RELIABLE);
        }
        _down.TakeDue(Now(), [&](const Packet& packet, Delivery) { arrived.push_back(packet); });
    }

    void Send(PacketView packet, Delivery delivery) override {
        _up.Put(Now(), {packet.begin(), packet.end()}, delivery);
    }
    void Close() override { _closing = true; }

    // Stays open while packets are still coming down, so that a caller does not stop before the
    // last of them.
    LinkStatus Status() const override { return _down.Empty() ? _link->Status() : LinkStatus::OPEN; }
    int RoundTripMilliseconds() const override { return static_cast<int>(std::lround(2 * _delay * 1000)); }

private:
    float _delay;
    Lane _up;
    Lane _down;
    bool _closing = false;
};

}  // namespace

std::unique_ptr<RoomLink> MakeLossyLink(std::unique_ptr<RoomLink> link, NetworkConditions conditions) {
    return std::make_unique<LossyLink>(std::move(link), conditions);
}

}  // namespace brimbo
