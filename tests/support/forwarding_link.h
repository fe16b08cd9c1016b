#pragma once

#include "protocol/rooms/room_link.h"

namespace brimbo {

/// Stands in front of another link and passes everything on. Override what is to be tampered with.
class ForwardingLink : public RoomLink {
public:
    explicit ForwardingLink(std::unique_ptr<RoomLink> link) : _link(std::move(link)) {}

    void Service(float frameSeconds, std::vector<Packet>& arrived) override { _link->Service(frameSeconds, arrived); }
    void Send(PacketView packet, Delivery delivery) override { _link->Send(packet, delivery); }
    void Close() override { _link->Close(); }
    LinkStatus Status() const override { return _link->Status(); }
    double Now() const override { return _link->Now(); }

protected:
    std::unique_ptr<RoomLink> _link;
};

}  // namespace brimbo
