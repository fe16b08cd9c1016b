#pragma once

#include <utility>

#include "protocol/rooms/room_types.h"

namespace brimbo {

/// Where a call runs. Whenever that includes this client, it runs here at once, after being queued for the others.
enum class Target { ALL, OTHERS, OWNER, MASTER };

/// From whom a call is taken. OWNER includes the owner before this one, whose call may have crossed the hand-over.
enum class Sender { ANYONE, OWNER, MASTER };

/// A handler that wants this takes a `const CallInfo&` after its arguments.
struct CallInfo {
    PlayerId sender = NO_PLAYER;
};

namespace detail {

template <class Parameter>
Parameter CallArgument(const RoomValues& arguments, size_t index, const CallInfo& info) {
    if constexpr (std::is_same_v<Parameter, CallInfo>) {
        return info;
    } else {
        return arguments.At<Parameter>(index);
    }
}

/// Throws BadMessage, before the handler runs, unless the arguments are exactly what it takes.
template <class Receiver, class... Parameters>
void InvokeHandler(Receiver& receiver, void (Receiver::*handler)(Parameters...), const RoomValues& arguments,
                   [[maybe_unused]] const CallInfo& info) {
    if (arguments.Size() != (size_t{!std::is_same_v<std::decay_t<Parameters>, CallInfo>} + ... + 0)) {
        throw BadMessage("wrong number of arguments");
    }
    [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
        (receiver.*handler)(CallArgument<std::decay_t<Parameters>>(arguments, INDEX, info)...);
    }
    (std::index_sequence_for<Parameters...>());
}

}  // namespace detail
}  // namespace brimbo
