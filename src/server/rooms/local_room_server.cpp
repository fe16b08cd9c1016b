/*
 * Runs the room service in memory, with queues in place of a network. A packet that a link sends
 * goes straight into the service, whose answers wait on the lines of the clients they are for
 * until those links call Service. All links share one Switchboard, which holds the service, the
 * lines and the clock.
 */
#include "server/rooms/local_room_server.h"

#include <iterator>

#include "server/rooms/room_service.h"

namespace brimbo::server {

class LocalRoomServer::Switchboard final : RoomOutbox {
public:
    struct Line {
        std::vector<Packet> waiting;
        bool open = true;
    };

    explicit Switchboard(TicketReader tickets, const RoomServerLimits& limits)
        : service(*this, std::move(tickets), limits) {}

    RoomService service;
    std::map<ClientId, Line> lines;
    ClientId lastClient = 0;
    double now = 0;

private:
    void Send(ClientId client, PacketView packet, Delivery) override {
        lines.at(client).waiting.emplace_back(packet.begin(), packet.end());
    }
    void Drop(ClientId client) override { lines.at(client).open = false; }
};

class LocalRoomServer::Link final : public RoomLink {
public:
    Link(std::shared_ptr<Switchboard> switchboard, std::optional<uint32_t> address)
        : _switchboard(std::move(switchboard)),
          _id(++_switchboard->lastClient),
          _line(_switchboard->lines[_id]),
          _madeAt(_switchboard->now) {
        // Without an address the id stands in, so links made that way do not share the service's
        // budgets per address.
        _switchboard->service.OnConnected(_id, address.value_or(_id));
    }

    ~Link() override {
        // The service has to forget the client while its line still exists: once it is erased,
        // lines.at would throw on a send to it.
        Close();
        _switchboard->lines.erase(_id);
    }

    // The server's clock keeps up with the client that has got furthest.
    void Service(float frameSeconds, std::vector<Packet>& arrived) override {
        _age += frameSeconds;
        // A link made at 10 that has aged 2.5 puts the clock at 12.5; one that is behind leaves it
        // as it is.
        _switchboard->now = std::max(_switchboard->now, _madeAt + _age);
        _switchboard->service.Advance(_switchboard->now);
        std::ranges::move(_line.waiting, std::back_inserter(arrived));
        _line.waiting.clear();
    }

    void Send(PacketView packet, Delivery) override {
        if (_line.open) _switchboard->service.OnPacket(_id, packet);
    }

    void Close() override {
        _line.open = false;
        _switchboard->service.OnDisconnected(_id);
    }

    LinkStatus Status() const override { return _line.open ? LinkStatus::OPEN : LinkStatus::CLOSED; }
    double Now() const override { return _age; }

private:
    std::shared_ptr<Switchboard> _switchboard;
    ClientId _id;
    Switchboard::Line& _line;
    double _madeAt;
    double _age = 0;
};

LocalRoomServer::LocalRoomServer(TicketReader tickets, const RoomServerLimits& limits)
    : _switchboard(std::make_shared<Switchboard>(std::move(tickets), limits)) {}

LocalRoomServer::~LocalRoomServer() {
    // The links share ownership of the switchboard, so it can outlive this object; a closed line
    // keeps their packets from the service.
    for (auto& [client, line] : _switchboard->lines) line.open = false;
}

std::unique_ptr<RoomLink> LocalRoomServer::Connect(std::optional<uint32_t> address) {
    return std::make_unique<Link>(_switchboard, address);
}
size_t LocalRoomServer::RoomCount() const {
    return _switchboard->service.RoomCount();
}

}  // namespace brimbo::server
