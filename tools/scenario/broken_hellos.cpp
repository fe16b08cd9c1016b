#include "scenario/broken_hellos.h"

#include <memory>
#include <thread>
#include <vector>

#include "scenario/hostile_peer.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

constexpr int AT_ONCE = 14;

// The second half of a first flight, garbled in three ways.
std::vector<std::string> BrokenRests(const std::string& hello) {
    std::vector<std::string> rests(3, hello.substr(hello.size() / 2));
    for (size_t i = 0; i < rests[0].size(); ++i) {
        if (i % 3 == 0) rests[0][i] = '\xff';
        rests[1][i] = '\0';
        rests[2][i] ^= '\x5a';
    }
    return rests;
}

}  // namespace

int SendBrokenHellos(const std::string& from, int port, const std::stop_token& stop) {
    const std::string hello = HostilePeer::ClientHello();
    const std::vector<std::string> rests = BrokenRests(hello);
    int sent = 0;
    for (size_t round = 0; !stop.stop_requested(); ++round) {
        std::vector<std::unique_ptr<HostilePeer>> strangers;
        for (int i = 0; i < AT_ONCE; ++i) {
            strangers.push_back(std::make_unique<HostilePeer>(from, port));
            strangers.back()->Send(hello.substr(0, hello.size() / 2));
        }
        for (size_t i = 0; i < strangers.size(); ++i) {
            std::this_thread::sleep_for(1ms);  // apart, so that each failure finds the others' calls after it
            strangers[i]->Send(rests[(round + i) % rests.size()]);
        }
        for (const auto& stranger : strangers) stranger->WaitForCut(1s);
        sent += AT_ONCE;
    }
    return sent;
}

}  // namespace brimbo
