/*
 * Turns room messages into bytes and back, driven by one set of field lists. Encode and its two
 * decoding counterparts pick the size limit of their direction and hand over to an Encoder or a
 * Decoder, whose overloads recurse through variants, records, lists and optionals down to plain
 * values. A variant travels as its index, so the order of its alternatives is part of the
 * protocol, as is the order of each field list. A broken limit, an unknown tag or a leftover byte
 * ends in BadMessage.
 */
#include <tuple>

#include "protocol/rooms/room_messages.h"

namespace brimbo::msg {
namespace {

// The layout of every record: its fields in the order in which they travel. Writing and reading share it.
template <class Record, class T>
concept Is = std::is_same_v<std::remove_const_t<Record>, T>;

// The parameter binds to const and mutable records alike: tie yields const references for the
// Encoder and writable ones for the Decoder. The order given here is what travels, not the order
// of declaration in the struct.
auto Fields(Is<Vec3> auto& v) {
    return std::tie(v.x, v.y, v.z);
}
auto Fields(Is<Quat> auto& q) {
    return std::tie(q.x, q.y, q.z, q.w);
}
auto Fields(Is<RoomValues> auto& v) {
    return std::tie(v.items);
}
auto Fields(Is<PropertyTable> auto& t) {
    return std::tie(t.entries);
}
auto Fields(Is<PropertyTable::Entry> auto& e) {
    return std::tie(e.first, e.second);
}
auto Fields(Is<RoomPlayer> auto& p) {
    return std::tie(p.id, p.nickname, p.properties);
}
auto Fields(Is<RoomFailure> auto& f) {
    return std::tie(f.code, f.message);
}
auto Fields(Is<RoomOptions> auto& o) {
    return std::tie(o.maxPlayers, o.open, o.visible, o.emptyRoomMilliseconds, o.properties, o.lobbyKeys);
}
auto Fields(Is<Hello> auto& m) {
    return std::tie(m.protocolVersion, m.gameVersion, m.ticket);
}
auto Fields(Is<CreateRoom> auto& m) {
    return std::tie(m.nickname, m.name, m.options);
}
auto Fields(Is<JoinRoom> auto& m) {
    return std::tie(m.nickname, m.name);
}
auto Fields(Is<JoinRandomRoom> auto& m) {
    return std::tie(m.nickname, m.filter);
}
auto Fields(Is<UpdateRoom> auto& m) {
    return std::tie(m.open, m.visible, m.properties);
}
auto Fields(Is<UpdatePlayer> auto& m) {
    return std::tie(m.nickname, m.properties);
}
auto Fields(Is<Spawn> auto& m) {
    return std::tie(m.object, m.belongsToRoom, m.path, m.position, m.rotation, m.data);
}
auto Fields(Is<Despawn> auto& m) {
    return std::tie(m.object);
}
auto Fields(Is<TakeOwnership> auto& m) {
    return std::tie(m.object);
}
auto Fields(Is<Call> auto& m) {
    return std::tie(m.object, m.audience, m.player, m.name, m.arguments);
}
auto Fields(Is<ObjectState> auto& m) {
    return std::tie(m.object, m.views);
}
auto Fields(Is<States> auto& m) {
    return std::tie(m.milliseconds, m.objects);
}
// Without fields, nothing but its tag in the enclosing variant travels.
auto Fields(Is<Welcome> auto&) {
    return std::tie();
}
auto Fields(Is<Joined> auto& m) {
    return std::tie(m.name, m.options, m.master, m.players);
}
auto Fields(Is<JoinFailed> auto& m) {
    return std::tie(m.attempt, m.failure);
}
auto Fields(Is<PlayerJoined> auto& m) {
    return std::tie(m.nickname);
}
auto Fields(Is<PlayerLeft> auto& m) {
    return std::tie(m.master);
}
auto Fields(Is<FromServer> auto& m) {
    return std::tie(m.sender, m.body);
}

// Holds for a type with a Fields overload, which keeps the record templates below away from plain
// values.
template <class T>
concept Record = requires(T record) {
    Fields(record);
};

// Hands the count back so that the check can sit inside the expression that uses it. The limit
// itself is allowed: of LIST_ITEMS, 32 pass and 33 throw.
size_t AtMost(size_t limit, size_t count, const char* what) {
    if (count > limit) throw BadMessage(std::string(what) + " is too long");
    return count;
}

class Encoder {
public:
    explicit Encoder(Packet& packet) : _wire(packet) {}

    void Put(bool value) { _wire.Unsigned(value); }
    void Put(uint32_t value) { _wire.Unsigned(value); }
    // Takes int16_t too, by promotion; the Decoder has to narrow it again.
    void Put(int32_t value) { _wire.Signed(value); }
    void Put(float value) { _wire.Float(value); }
    void Put(const Packet& bytes) { _wire.Block(bytes); }
    void Put(const RoomValue& value) { Put(value.Raw()); }
    void Put(const std::string& text) {
        _wire.Block(
            {reinterpret_cast<const uint8_t*>(text.data()), AtMost(RoomLimits::TEXT_BYTES, text.size(), "a text")});
    }
    template <class E>
    requires std::is_enum_v<E>
    void Put(E value) { Put(static_cast<int32_t>(value)); }
    template <class T>
    void Put(const std::optional<T>& value) {
        Put(value.has_value());
        if (value) Put(*value);
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        Put(static_cast<uint32_t>(AtMost(RoomLimits::LIST_ITEMS, list.size(), "a list")));
        for (const T& item : list) Put(item);
    }
    template <class... T>
    void Put(const std::variant<T...>& choice) {
        // Tags count from 0 in the order of declaration: in FromClient, States is 0 and Hello is
        // 7. An alternative inserted in the middle renumbers those after it.
        Put(static_cast<uint32_t>(choice.index()));
        std::visit([this](const auto& value) { this->Put(value); }, choice);
    }
    template <Record T>
    void Put(const T& record) {
        // The comma fold goes strictly from left to right, which keeps the fields in their listed
        // order.
        std::apply([this](const auto&... field) { (this->Put(field), ...); }, Fields(record));
    }

private:
    WireWriter _wire;
};

class Decoder {
public:
    explicit Decoder(PacketView packet) : _wire(packet) {}

    void Get(bool& value) { value = AtMost(1, _wire.Unsigned(), "a flag") != 0; }
    void Get(uint32_t& value) { value = _wire.Unsigned(); }
    void Get(int32_t& value) { value = _wire.Signed(); }
    void Get(float& value) { value = _wire.Float(); }
    void Get(int16_t& value) {
        const int32_t wide = _wire.Signed();
        // The wire's number is wider: 40000 arrives intact but is past 32767, so it is refused
        // instead of turning negative.
        if (!std::in_range<int16_t>(wide)) throw BadMessage("a short number has more than 16 bits");
        value = static_cast<int16_t>(wide);
    }
    void Get(Packet& bytes) {
        // The block is a view into the packet, so the bytes are copied to outlive it.
        const PacketView block = _wire.Block();
        bytes.assign(block.begin(), block.end());
    }
    void Get(std::string& text) {
        const PacketView block = _wire.Block();
        text.assign(reinterpret_cast<const char*>(block.data()),
                    AtMost(RoomLimits::TEXT_BYTES, block.size(), "a text"));
    }
    void Get(RoomValue& value) {
        // Read as the bare variant first; the visit then moves the alternative into the
        // constructor for its type, so the value keeps the type that the tag named.
        RoomValue::Variant raw;
        Get(raw);
        value = std::visit([](auto& held) { return RoomValue(std::move(held)); }, raw);
    }
    // These codes have gaps, so UpTo does not fit; a number without an enumerator comes through as
    // it is.
    void Get(RoomError& code) { code = static_cast<RoomError>(_wire.Signed()); }
    void Get(Audience& audience) { audience = UpTo(Audience::PLAYER); }
    void Get(Attempt& attempt) { attempt = UpTo(Attempt::JOIN_RANDOM); }
    template <class T>
    void Get(std::optional<T>& value) {
        bool present = false;
        Get(present);
        // An absent value leaves the optional as it was, which is empty in a freshly made message.
        if (present) Get(value.emplace());
    }
    template <class T>
    void Get(std::vector<T>& list) {
        // The count is checked before the resize, so a few bytes cannot claim a huge list.
        list.resize(AtMost(RoomLimits::LIST_ITEMS, _wire.Unsigned(), "a list"));
        for (T& item : list) Get(item);
    }
    template <class... T>
    void Get(std::variant<T...>& choice) {
        const uint32_t tag = _wire.Unsigned();
        uint32_t index = 0;
        // Tries the alternatives in turn. For tag 2 in a RoomValue, bool (0) and int16_t (1) do
        // not match; int32_t does, is emplaced and read, and the true ends the fold. A tag past
        // the last alternative matches none and throws.
        if (!((index++ == tag && (Get(choice.template emplace<T>()), true)) || ...)) {
            throw BadMessage("unknown tag " + std::to_string(tag));
        }
    }
    template <Record T>
    void Get(T& record) {
        std::apply([this](auto&... field) { (this->Get(field), ...); }, Fields(record));
    }

    bool AtEnd() const { return _wire.AtEnd(); }

private:
    template <class E>
    E UpTo(E last) {
        // Fits only enums that run from 0 without gaps: for Attempt, 0 to 2 pass and 3 throws. A
        // new last enumerator must also be named in the Get that calls this, or it is refused.
        const int32_t number = _wire.Signed();
        if (number < 0 || number > static_cast<int32_t>(last)) {
            throw BadMessage("unknown enumerator " + std::to_string(number));
        }
        return static_cast<E>(number);
    }

    WireReader _wire;
};

template <class Message>
Packet EncodeWithin(size_t limit, const Message& message) {
    constexpr size_t USUAL_BYTES = 128;
    Packet packet;
    packet.reserve(USUAL_BYTES);
    Encoder(packet).Put(message);
    // The size is known only after writing; the reserve above is a first guess, not a bound.
    AtMost(limit, packet.size(), "the message");
    return packet;
}

template <class Message>
Message DecodeWithin(size_t limit, PacketView packet) {
    AtMost(limit, packet.size(), "the message");
    Message message;
    Decoder decoder(packet);
    decoder.Get(message);
    // The packet must be exactly one message, so a longer layout is not quietly read as a shorter
    // one.
    if (!decoder.AtEnd()) throw BadMessage("bytes follow the message");
    return message;
}

}  // namespace

Packet Encode(const FromClient& message) {
    return EncodeWithin(RoomLimits::CLIENT_MESSAGE_BYTES, message);
}
Packet Encode(const FromServer& message) {
    return EncodeWithin(RoomLimits::SERVER_MESSAGE_BYTES, message);
}

FromClient DecodeFromClient(PacketView packet) {
    return DecodeWithin<FromClient>(RoomLimits::CLIENT_MESSAGE_BYTES, packet);
}
FromServer DecodeFromServer(PacketView packet) {
    return DecodeWithin<FromServer>(RoomLimits::SERVER_MESSAGE_BYTES, packet);
}

}  // namespace brimbo::msg
