#pragma once

#include <cstddef>

namespace brimbo::server {

/// One descriptor held in reserve for the moment when the process has no others left. Then a listener can still take
/// the connections that wait on its backlog and turn them away at once, rather than leave them hanging until the
/// clients give up: the reserve descriptor of servers that poll, as libuv's and libev's.
class SpareDescriptor {
public:
    SpareDescriptor();
    ~SpareDescriptor();
    SpareDescriptor(const SpareDescriptor&) = delete;
    SpareDescriptor& operator=(const SpareDescriptor&) = delete;

    /// Gives up the spare, resets the connections that wait on a non-blocking listener, up to `most`, and takes the
    /// spare again. Returns how many it turned away; none when there was no spare to give up.
    size_t TurnAway(int listener, size_t most);

private:
    int _descriptor;
};

}  // namespace brimbo::server
