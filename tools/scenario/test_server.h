#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "base/file.h"
#include "server/game_server.h"
#include "server/operator_desk.h"
#include "server/store/players.h"

namespace brimbo {

/// The real server in this process, in a temporary home, with its clock and its failures under control.
/// It runs threads, so make any ChildProcess before it, or use a ServerProcess. A `player` is a player id.
class TestServer {
public:
    /// A test makes more accounts from loopback than any one address should.
    static constexpr server::BackendLimits LIMITS{.newAccounts = {.burst = 1000}};

    /// In a temporary home, or in that one, where an earlier server may have left its database.
    explicit TestServer(const server::BackendLimits& limits = LIMITS, const std::filesystem::path& home = {});

    const ServerAccess& Access() const { return _server.Access(); }
    const std::filesystem::path& Home() const { return _home; }

    /// Mail, coupons, bans and the minimum version: `Desk().SendMail(server::PlayerCode{player}, {.coins = 500})`.
    server::OperatorDesk& Desk() { return _desk; }

    // Straight to and from the database. The game sees a change when it next reads the inventory or signs in.
    server::Wallet Wallet(const std::string& player);
    void Wallet(const std::string& player, server::Wallet wallet);
    std::optional<server::OwnedSkin> Skin(const std::string& player, const std::string& skinId);
    void GiveSkin(const std::string& player, const server::OwnedSkin& skin);
    TextMap UserData(const std::string& player);
    void UserData(const std::string& player, const TextMap& entries);

    /// Sets the server's clock, which runs on from there.
    void Clock(DateTime utc) { _clockOffset = utc.Ticks() - DateTime::UtcNow().Ticks(); }

    // A failed request is answered with status 503 and changes nothing. Both backends count.
    /// 1 is the next request.
    void FailRequest(int nth);
    /// The next `times` of this call: a NAME from protocol/backend/, or ServerOptions::MAKER_CALL.
    void FailCall(std::string_view name, int times = 1);
    void Offline(bool offline) { _offline = offline; }
    /// The server carries out that request, 1 being the next, and then answers 503 as if the answer were lost.
    void LoseAnswer(int nth);

    /// Just before each of the next `times` of this call, `meanwhile` runs on the server: as another game on the
    /// account that saves first, say.
    void Meanwhile(std::string_view name, int times, std::function<void()> meanwhile);

    /// The names of all requests so far, failed ones too.
    std::vector<std::string> Calls() const;

private:
    static server::ServerLimits Limits(const server::BackendLimits& backend);
    server::ADMISSION Admit(std::string_view call);

    TemporaryFolder _temporary;
    std::filesystem::path _home;
    std::atomic<int64_t> _clockOffset = 0;
    std::atomic<bool> _offline = false;
    mutable std::mutex _lock;
    std::vector<std::string> _calls;
    std::vector<size_t> _failingRequests;
    std::vector<size_t> _lostAnswers;
    std::map<std::string, int> _failingCalls;
    std::map<std::string, std::pair<int, std::function<void()>>> _meanwhile;
    server::GameServer _server;
    server::OperatorDesk _desk;
};

}  // namespace brimbo
