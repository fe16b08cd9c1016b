#pragma once

#include <optional>

#include "protocol/rooms/room_value.h"

namespace brimbo {

class NetworkObject;

/// One view's share of a tick's state. The owner writes it; the copies read the same types in the same order.
class NetworkStream {
public:
    NetworkStream(NetworkObject& object, Packet& destination) : _object(object), _writer(destination) {}
    NetworkStream(NetworkObject& object, PacketView source, double sentAt)
        : _object(object), _reader(source), _sentAt(sentAt) {}

    bool IsWriting() const { return _writer.has_value(); }
    NetworkObject& Source() const { return _object; }
    double SentAt() const { return _sentAt; }  // when reading: seconds on the owner's clock

    /// Takes bools, integers, floats and enums.
    template <class... T>
    void Write(const T&... values) {
        (WriteOne(values), ...);
    }

    /// Throws BadMessage for a value that is missing, not finite or no known enumerator. Read everything before
    /// applying anything, so that a bad state changes nothing.
    template <class T>
    T Read() {
        if constexpr (std::is_enum_v<T>) {
            return CheckedEnum<T>(_reader.Signed());
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadFloat();
        } else {
            return static_cast<T>(_reader.Signed());
        }
    }

    /// A float rounded to a multiple of `step`: one byte up to 63 steps, two up to 8191.
    void WriteRounded(float value, float step);
    float ReadRounded(float step) { return static_cast<float>(_reader.Signed()) * step; }

private:
    template <class T>
    void WriteOne(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            _writer->Float(value);
        } else {
            _writer->Signed(static_cast<int32_t>(value));
        }
    }
    float ReadFloat();

    NetworkObject& _object;
    std::optional<WireWriter> _writer;
    WireReader _reader{{}};
    double _sentAt = 0;
};

/// A component whose state follows its owner's. List it under "observed" in the NetworkObject, or pass it to Observe.
/// State is sent every tick, changed or not, but only while somebody else is in the room.
class NetworkView {
public:
    virtual void OnSerializeNetworkView(NetworkStream& stream) = 0;

protected:
    ~NetworkView() = default;
};

}  // namespace brimbo
