#include "scenario/tls_garbage.h"

#include <sys/socket.h>

#include <map>
#include <memory>
#include <thread>

#include "scenario/hostile_peer.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

constexpr size_t HEAD_BYTES = 128 * 1024;  // what the server takes of a request at most
constexpr size_t KEY_UPDATES_AT_ONCE = 64;
constexpr auto TRICKLE = 1ms;
constexpr timeval SEND_WAIT{.tv_sec = 3, .tv_usec = 0};  // for a server that stops reading, so that a stop is heard

bool Sent(HostilePeer& peer, const std::string& bytes, GarbageTally& tally) {
    if (!peer.Send(bytes)) return false;
    tally.bytes += bytes.size();
    return true;
}

void KeyUpdates(HostilePeer& peer, GarbageTally& tally, const std::stop_token& stop) {
    while (!stop.stop_requested() && Sent(peer, peer.KeyUpdates(KEY_UPDATES_AT_ONCE), tally)) {
    }
}

void SmallRecords(HostilePeer& peer, GarbageTally& tally) {
    std::string records;
    for (size_t i = 0; i < HEAD_BYTES; ++i) records += peer.Seal("x");
    if (Sent(peer, records, tally)) peer.ReceiveAnswer(2s);
}

void LargeHead(HostilePeer& peer, GarbageTally& tally) {
    if (Sent(peer, peer.Seal(std::string(HEAD_BYTES, 'a')), tally)) peer.ReceiveAnswer(2s);
}

// Under the limit, so that the server waits for the body: each of its bytes comes in a record of its own.
void TrickledBody(HostilePeer& peer, GarbageTally& tally, const std::stop_token& stop) {
    std::string head = "POST /backend/GetInventory HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    while (head.size() < HEAD_BYTES / 2) head += "a:b\r\n";
    head += "Content-Length: 60000\r\n\r\n";
    if (!Sent(peer, peer.Seal(head), tally)) return;
    while (!stop.stop_requested() && Sent(peer, peer.Seal("x"), tally)) std::this_thread::sleep_for(TRICKLE);
}

// The server's answer, or its cut at the request's deadline, ends it.
void UnsentBody(HostilePeer& peer, GarbageTally& tally, const std::stop_token& stop) {
    const std::string head =
        "POST /backend/GetInventory HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n";
    if (!Sent(peer, peer.Seal(head), tally)) return;
    peer.Receive(2s, "\r\n\r\n");
    while (!stop.stop_requested() && !peer.WaitForCut(100ms)) {
    }
}

// Far more than a request may be, at some 400 kB a second, until the server answers or cuts it.
void LargeBody(HostilePeer& peer, GarbageTally& tally, const std::stop_token& stop) {
    const std::string head =
        "POST /backend/GetInventory HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000\r\n\r\n";
    if (!Sent(peer, peer.Seal(head), tally)) return;
    while (!stop.stop_requested() && Sent(peer, peer.Seal(std::string(4096, 'x')), tally)) {
        std::this_thread::sleep_for(10 * TRICKLE);
    }
}

void SendOnce(GARBAGE kind, HostilePeer& peer, GarbageTally& tally, const std::stop_token& stop) {
    switch (kind) {
        case GARBAGE::KEY_UPDATES: return KeyUpdates(peer, tally, stop);
        case GARBAGE::SMALL_RECORDS: return SmallRecords(peer, tally);
        case GARBAGE::LARGE_HEADS: return LargeHead(peer, tally);
        case GARBAGE::TRICKLED_BODY: return TrickledBody(peer, tally, stop);
        case GARBAGE::UNSENT_BODIES: return UnsentBody(peer, tally, stop);
        case GARBAGE::LARGE_BODIES: return LargeBody(peer, tally, stop);
    }
}

}  // namespace

std::optional<GARBAGE> GarbageNamed(const std::string& name) {
    static const std::map<std::string, GARBAGE> NAMES{
        {"key-updates", GARBAGE::KEY_UPDATES},     {"small-records", GARBAGE::SMALL_RECORDS},
        {"large-heads", GARBAGE::LARGE_HEADS},     {"trickled-body", GARBAGE::TRICKLED_BODY},
        {"unsent-bodies", GARBAGE::UNSENT_BODIES}, {"large-bodies", GARBAGE::LARGE_BODIES}};
    const auto found = NAMES.find(name);
    return found == NAMES.end() ? std::nullopt : std::optional(found->second);
}

// A connection that the server refuses, over the address's share, is tried again a moment later.
void SendGarbage(GARBAGE kind, const std::string& from, int port, GarbageTally& tally, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            HostilePeer peer(from, port);
            setsockopt(peer.Socket(), SOL_SOCKET, SO_SNDTIMEO, &SEND_WAIT, sizeof SEND_WAIT);
            if (peer.Handshake(2s)) {
                ++tally.connections;
                SendOnce(kind, peer, tally, stop);
                continue;
            }
        } catch (const std::system_error&) {
        }
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace brimbo
