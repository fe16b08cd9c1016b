// The real brimbo-server is killed a hundred times over, without warning.
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "base/file.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/server_process.h"
#include "server/game_server.h"
#include "support/wait_until.h"

namespace brimbo::backend {
namespace {

constexpr int KILLS = 100;
/// How long a server may take over what a life asks of it before the test gives up on it.
constexpr std::chrono::seconds PATIENCE(30);

/// A player who is granted a coin, a gem and a card in one call, and then notes the total in their user data.
class Earner {
public:
    void Join(const ServerAccess& server, size_t number) {
        BackendCaller caller(server);
        caller.Join("ZOT-" + std::to_string(number));
        _ticket = caller.ticket;
    }

    /// Holds the server to what it answered before the kill. The one call that was under way may have counted.
    void CheckBooks(BackendCaller& caller) {
        caller.ticket = _ticket;
        const Inventory inventory = caller.Must(GetInventory{});
        const int coins = inventory.balances.at(COIN_CURRENCY);
        const int cards = inventory.items.empty() ? 0 : std::stoi(inventory.items[0].customData.at(CARDS_KEY));
        EXPECT_TRUE(coins == _granted || coins == _granted + 1) << coins << " coins after " << _granted << " grants";
        EXPECT_EQ(inventory.balances.at(GEM_CURRENCY), coins);
        EXPECT_EQ(cards, coins);

        const TextMap data = caller.Must(GetUserData{}).data;
        const int noted = data.contains("total") ? std::stoi(data.at("total")) : 0;
        EXPECT_TRUE(noted == _noted || noted == _granted) << noted << " noted, not " << _noted;
        _granted = coins;
        _noted = noted;
    }

    /// Until the server stops answering.
    void Earn(BackendCaller& caller, std::atomic<int>& answers) {
        const RunFunction<AddSkin> grant{{{{{COIN_KEY, 1}, {GEM_KEY, 1}, {"maid", 1}}}}};
        for (; !caller.ErrorOf(grant); ++answers) {
            ++_granted;
            if (caller.ErrorOf(UpdateUserData{{{{"total", std::to_string(_granted)}}}})) return;
            _noted = _granted;
        }
    }

private:
    std::string _ticket;
    int _granted = 0;
    int _noted = 0;
};

TEST(KilledServer, KeepsAllThatItAnsweredUnderLoad) {
    const TemporaryFolder home;
    std::array<Earner, 4> earners;
    for (int life = 0; life <= KILLS && !HasFailure(); ++life) {
        SCOPED_TRACE(life);
        ServerProcess server(home.Path());
        std::atomic<int> answers = 0;
        std::atomic<size_t> checked = 0;
        std::vector<std::jthread> threads;
        for (Earner& earner : earners) {
            if (life == 0) earner.Join(server.Access(), threads.size());
            threads.emplace_back([&] {
                BackendCaller caller(server.Access());
                EXPECT_NO_THROW(earner.CheckBooks(caller));
                ++checked;
                earner.Earn(caller, answers);
            });
        }
        EXPECT_TRUE(
            WaitUntil([&] { return HasFailure() || (checked == earners.size() && answers >= life % 40); }, PATIENCE))
            << "life " << life << " answered " << answers;
        server.Process().Kill();
    }
}

/// A player who is paid a coin at a time, each payment under an operation id of its own, and who sends a payment that
/// was not answered again, with its id, until it is: at once, or to the next server. Every other payment comes with a
/// save of their data, as a match's reward does.
class Payee {
public:
    Payee(const ServerAccess& server, size_t number) : _number(number) {
        BackendCaller caller(server);
        caller.Join("ZOT-payee-" + std::to_string(number));
        _ticket = caller.ticket;
    }

    /// Until the server stops answering; the payment under way then waits for the next one.
    void Earn(const ServerAccess& server, std::atomic<int>& answers) {
        BackendCaller caller(server);
        caller.ticket = _ticket;
        for (;; ++answers) {
            if (!_pending) _pending = fmt::format("{:016x}{:016x}", _number, _sent++);
            if (!Pay(caller)) return;
        }
    }

    /// Sends the payment under way to a server that is left alone, and holds the books to every payment answered
    /// and paid once: a coin for each, and the last save's id in the data.
    void CheckBooks(const ServerAccess& server) {
        BackendCaller caller(server);
        caller.ticket = _ticket;
        const bool settled = !_pending || Pay(caller);
        EXPECT_TRUE(settled) << "payee " << _number << "'s last payment was refused";
        EXPECT_EQ(caller.Must(GetInventory{}).balances.at(COIN_CURRENCY), _answered) << "payee " << _number;
        EXPECT_EQ(caller.Must(GetUserData{}).data["paid"], _lastSave) << "payee " << _number;
    }

    int Answered() const { return _answered; }

private:
    /// True when it was answered.
    bool Pay(BackendCaller& caller) {
        const bool save = _sent % 2 == 0;
        const bool answered = save ? !caller.ErrorOf(UpdateUserData{
                                         {{{"paid", *_pending}}}, std::nullopt, CountMap{{COIN_KEY, 1}}, _pending})
                                   : !caller.ErrorOf(AddCurrency{{COIN_CURRENCY, 1, _pending}});
        if (!answered) return false;
        if (save) _lastSave = *_pending;
        _pending.reset();
        ++_answered;
        return true;
    }

    size_t _number;
    std::string _ticket;
    std::optional<std::string> _pending;
    std::string _lastSave;
    int _sent = 0;
    int _answered = 0;
};

// Each life must answer its share of calls before it is killed: a server that answered none would pay none twice.
TEST(KilledServer, CarriesOutEachCallThatWasSentAgainOnce) {
    constexpr int BURST_KILLS = 30;
    const TemporaryFolder home;
    std::vector<Payee> payees;
    for (int life = 0; life < BURST_KILLS && !HasFailure(); ++life) {
        ServerProcess server(home.Path(), "127.0.0.1", {"--new-accounts", "8"});
        while (payees.size() < 8) payees.emplace_back(server.Access(), payees.size());
        const int share = 50 + 10 * life;
        std::atomic<int> answers = 0;
        {
            std::vector<std::jthread> threads;
            threads.reserve(payees.size());
            for (Payee& payee : payees) threads.emplace_back([&] { payee.Earn(server.Access(), answers); });
            EXPECT_TRUE(WaitUntil([&] { return answers >= share; }, PATIENCE))
                << "life " << life << " answered " << answers;
            server.Process().Kill();
        }
    }
    ServerProcess server(home.Path());
    int answered = 0;
    for (Payee& payee : payees) {
        payee.CheckBooks(server.Access());
        answered += payee.Answered();
    }
    RecordProperty("answered", answered);
}

TEST(KilledServer, StartsFromAHomeThatItHadOnlyHalfMade) {
    const auto start = [](const TemporaryFolder& home) { return server::GameServer({.home = home.Path()}); };
    const auto before = std::chrono::steady_clock::now();
    start(TemporaryFolder());
    const auto firstStart = std::chrono::steady_clock::now() - before;

    for (int kill = 0; kill < KILLS; ++kill) {
        const TemporaryFolder home;
        ChildProcess first([&] {
            const server::GameServer server = start(home);
            return pause();
        });
        std::this_thread::sleep_for(firstStart * kill / KILLS);
        first.Kill();
        ASSERT_NO_THROW(BackendCaller(start(home).Access()).Join("ZOT-ann")) << kill;
    }
}

}  // namespace
}  // namespace brimbo::backend
