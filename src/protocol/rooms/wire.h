#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimbo {

using Packet = std::vector<uint8_t>;
using PacketView = std::span<const uint8_t>;

/// Something from the network is malformed or out of range. Whoever is delivering it catches this and drops it.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends to a packet. Integers take one byte for every seven bits they need, so small ones are cheap.
class WireWriter {
public:
    explicit WireWriter(Packet& packet) : _packet(packet) {}

    void Unsigned(uint32_t value);
    void Signed(int32_t value);
    void Float(float value);
    void Block(PacketView bytes);  // with its length in front

private:
    Packet& _packet;
};

/// Reads what a WireWriter wrote. Throws BadMessage rather than read past the end.
class WireReader {
public:
    explicit WireReader(PacketView packet) : _rest(packet) {}

    uint32_t Unsigned();
    int32_t Signed();
    float Float();
    PacketView Block();  // points into the packet

    bool AtEnd() const { return _rest.empty(); }

private:
    PacketView Take(size_t count);

    PacketView _rest;
};

}  // namespace brimbo
