/*
 * Runs a local HTTPS server that notes the body and arrival time of its requests and gives the
 * reply last set by Answer. Worker threads and the test share the record, the reply and the delay,
 * so one lock guards them.
 */
#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "protocol/backend/server_access.h"
#include "server/https/https_server.h"

namespace brimbo {

/// A real HTTPS server with a scripted reply, for answers that the real backends never give.
class ScriptedServer {
public:
    static constexpr const char* PASS_PHRASE = "kickoff1";

    struct Heard {
        std::string body;
        std::chrono::steady_clock::time_point when;
    };

    ServerAccess Access() const {
        const std::string url = "https://127.0.0.1:" + std::to_string(_https.Port());
        return {url, url, "127.0.0.1:9", _identity.certificate, PASS_PHRASE};
    }

    void Answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
        const std::scoped_lock lock(_lock);
        _reply = {static_cast<server::HTTP_STATUS>(status), std::move(body)};
        _delay = delay;
    }

    std::vector<Heard> Requests() const {
        const std::scoped_lock lock(_lock);
        return _heard;
    }

private:
    server::Reply Serve(const server::PostRequest& request) {
        std::unique_lock lock(_lock);
        _heard.push_back({std::string(request.body), std::chrono::steady_clock::now()});
        // Copied under the lock, which is released before the sleep. A delay of 1500 ms thus
        // blocks neither Requests nor another worker, and a later Answer does not change this
        // reply.
        const auto [reply, delay] = std::pair(_reply, _delay);
        lock.unlock();
        std::this_thread::sleep_for(delay);
        return reply;
    }

    mutable std::mutex _lock;
    std::vector<Heard> _heard;
    server::Reply _reply;
    std::chrono::milliseconds _delay{};
    server::KeyPair _identity = server::MakeServerIdentity();
    // Port 0 lets the system choose a free one. Declared last, the server goes before the state
    // that Serve uses.
    server::HttpsServer _https{{"127.0.0.1", 0, server::IssueHostCertificate(_identity, "127.0.0.1"), {.workers = 4}},
                               std::bind_front(&ScriptedServer::Serve, this)};
};

}  // namespace brimbo
