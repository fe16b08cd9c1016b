#include "scenario/test_server.h"

#include <limits>

#include "server/backend/player_data.h"

namespace brimbo {

using server::Transaction;

TestServer::TestServer(const server::BackendLimits& limits, const std::filesystem::path& home)
    : _home(home.empty() ? _temporary.Path() : home),
      _server({.home = _home,
               .limits = Limits(limits),
               .clock = [this] { return DateTime(DateTime::UtcNow().Ticks() + _clockOffset); },
               .admit = [this](std::string_view call) { return Admit(call); }}),
      _desk(_home) {}

server::ServerLimits TestServer::Limits(const server::BackendLimits& backend) {
    constexpr size_t WORKERS = 16;
    server::ServerLimits limits = server::ServerLimits::ForOnePlayer();
    limits.https.workers = WORKERS;
    limits.backend = backend;
    return limits;
}

server::Wallet TestServer::Wallet(const std::string& player) {
    return _desk.Database().Transact([&](Transaction& db) { return ReadWallet(db, player); });
}

void TestServer::Wallet(const std::string& player, server::Wallet wallet) {
    _desk.Database().Transact([&](Transaction& db) { WriteWallet(db, player, wallet); });
}

std::optional<server::OwnedSkin> TestServer::Skin(const std::string& player, const std::string& skinId) {
    return _desk.Database().Transact([&](Transaction& db) { return ReadSkin(db, player, skinId); });
}

void TestServer::GiveSkin(const std::string& player, const server::OwnedSkin& skin) {
    _desk.Database().Transact([&](Transaction& db) { WriteSkin(db, player, skin); });
}

TextMap TestServer::UserData(const std::string& player) {
    return _desk.Database().Transact([&](Transaction& db) { return ReadUserData(db, player); });
}

// Past every quota, as the operator may.
void TestServer::UserData(const std::string& player, const TextMap& entries) {
    constexpr int64_t ANY = std::numeric_limits<int64_t>::max();
    const server::BackendLimits unlimited{.userDataBytes = ANY, .newcomerDataBytes = ANY, .newcomerBytes = ANY};
    _desk.Database().Transact([&](Transaction& db) {
        SaveUserData(db, player, {entries, std::nullopt}, unlimited, 0);
    });
}

void TestServer::FailRequest(int nth) {
    const std::scoped_lock lock(_lock);
    _failingRequests.push_back(_calls.size() + nth);
}

void TestServer::FailCall(std::string_view name, int times) {
    const std::scoped_lock lock(_lock);
    _failingCalls[std::string(name)] = times;
}

void TestServer::LoseAnswer(int nth) {
    const std::scoped_lock lock(_lock);
    _lostAnswers.push_back(_calls.size() + nth);
}

std::vector<std::string> TestServer::Calls() const {
    const std::scoped_lock lock(_lock);
    return _calls;
}

void TestServer::Meanwhile(std::string_view name, int times, std::function<void()> meanwhile) {
    const std::scoped_lock lock(_lock);
    _meanwhile[std::string(name)] = {times, std::move(meanwhile)};
}

server::ADMISSION TestServer::Admit(std::string_view call) {
    std::function<void()> meanwhile;
    {
        const std::scoped_lock lock(_lock);
        const auto due = _meanwhile.find(std::string(call));
        if (due != _meanwhile.end() && due->second.first-- > 0) meanwhile = due->second.second;
    }
    if (meanwhile) meanwhile();
    const std::scoped_lock lock(_lock);
    _calls.emplace_back(call);
    const bool byName = _failingCalls[_calls.back()]-- > 0;
    const bool byNumber = std::erase(_failingRequests, _calls.size()) > 0;
    if (byName || byNumber || _offline) return server::ADMISSION::REFUSE;
    return std::erase(_lostAnswers, _calls.size()) > 0 ? server::ADMISSION::LOSE_ANSWER : server::ADMISSION::ANSWER;
}

}  // namespace brimbo
