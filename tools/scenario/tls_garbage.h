#pragma once

#include <atomic>
#include <optional>
#include <stop_token>
#include <string>

namespace brimbo {

/// What a connection sends after a handshake of its own, cheap for it to send and dear for a server to read.
enum class GARBAGE {
    KEY_UPDATES,    ///< key updates without end, each asking for one in return
    SMALL_RECORDS,  ///< a head of 128 kB, a record for each byte
    LARGE_HEADS,    ///< a head of 128 kB with no end, in records as large as they come
    TRICKLED_BODY,  ///< a head of thousands of tiny headers, then its body a record a millisecond
    UNSENT_BODIES,  ///< a head that waits to be asked for its body, which never comes
    LARGE_BODIES,   ///< a head that declares a body of 10 MB, which then comes slowly
};

/// By the name that a command line gives it: "key-updates", "small-records", "large-heads", "trickled-body",
/// "unsent-bodies" or "large-bodies".
std::optional<GARBAGE> GarbageNamed(const std::string& name);

struct GarbageTally {
    std::atomic<size_t> bytes = 0;        // sent
    std::atomic<size_t> connections = 0;  // that shook hands
};

/// One connection after another from the address to a server on this machine, each sending the garbage until the
/// server cuts or answers it, until told to stop.
void SendGarbage(GARBAGE kind, const std::string& from, int port, GarbageTally& tally, const std::stop_token& stop);

}  // namespace brimbo
