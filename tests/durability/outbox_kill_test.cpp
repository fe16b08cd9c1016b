// The game is killed at a match's end, as it saves the result with the coin that the match pays, or as it grants the
// coin of a video: once the request is on its way, once the server has carried it out and before the game hears of
// it, or at any moment. The next start sends from the outbox what the server does not have, and nothing twice.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "foundation/profile/user_manager.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/child_process.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "server/operator_desk.h"
#include "server/store/players.h"
#include "services/outbox/outbox.h"
#include "support/wait_until.h"

namespace brimbo {
namespace {

constexpr int LIVES = 40;

/// In memory that outlives the game. Each match's end pays a coin, and every other one, from the first, is a result.
/// The count of those booked and where the next one is go in one number, so that a kill never finds them apart.
struct Ends {
    enum PHASE { IDLE = 0, SENDING = 1, POSTED = 2 };
    static constexpr int PHASES = 4;

    /// Booked, as far as the game heard.
    int Sent() const { return progress / PHASES; }
    /// Not counted yet. While sending, a kill may come before the server has it or after; once posted, the outbox has
    /// it, and the next start must book it.
    PHASE Phase() const { return static_cast<PHASE>(progress % PHASES); }
    void Set(int sent, PHASE phase) { progress = sent * PHASES + phase; }

    std::atomic<int> progress;
    std::atomic<bool> hasAccount;
};

/// Where a life ends by its own hand: once a request has gone, once the server has carried it out and before its
/// answer is heard, or not at all; or once it has checked the books.
enum class END { SENT, CARRIED_OUT, ANY_TIME, STARTED };

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

void Die() {
    raise(SIGKILL);
}

bool IsResult(int end) {
    return end % 2 == 0;
}

int ResultsAmong(int ends) {
    return (ends + 1) / 2;
}

struct Books {
    int coins = 0;
    int plays = 0;
};

Books Read(server::OperatorDesk& desk) {
    const std::string& player = ServerManager::UserID();
    return desk.Database().Transact([&](server::Transaction& db) {
        const TextMap data = server::ReadUserData(db, player);
        const auto etc = data.find("etc");
        const int plays = etc == data.end() ? 0 : nlohmann::json::parse(etc->second).value("t_play", 0);
        return Books{server::ReadWallet(db, player).coins, plays};
    });
}

/// Nothing is lost and nothing paid twice: each end that was sent is booked once, and the one that a kill came upon
/// at most once, or once for certain when it was posted. The profile shows what the server has.
void CheckBooks(server::OperatorDesk& desk, Ends& ends) {
    const Books books = Read(desk);
    const int sent = ends.Sent();
    const bool booked = ends.Phase() == Ends::POSTED || (ends.Phase() == Ends::SENDING && books.coins == sent + 1);
    ends.Set(sent + booked, Ends::IDLE);
    Require(books.coins >= ends.Sent(), "a match's end is lost");
    Require(books.coins == ends.Sent(), "a match's end is paid twice");
    Require(books.plays == ResultsAmong(ends.Sent()), "a result is lost or booked twice");
    Require(UserManager::_totalPlayCount == books.plays, "the profile is behind the server");
}

void StartAgain(server::OperatorDesk& desk, Ends& ends) {
    Require(ServerManager::LoadAccount(), "the account is lost");
    AwaitSuccess("sign-in", ServerManager::AutoLogin);
    bool sent = false;
    Outbox::Resume([&] { sent = true; });
    AwaitAnswers();
    Require(sent, "the outbox is not sent");
    Require(OUTBOX_FILE.Read().empty(), "something is left in the outbox");
    CheckBooks(desk, ends);
}

BackendStep::Request MatchEnd(int end) {
    if (!IsResult(end)) return Outbox::Grant(COIN_TYPE::DEFAULT, 1);
    return SaveChange(Outbox::MatchResult(true, 100, 1, {{backend::COIN_KEY, 1}}));
}

void EndOne(server::OperatorDesk& desk, Ends& ends, END end) {
    const int sent = ends.Sent();
    const int coins = Read(desk).coins;
    bool answered = false;
    ends.Set(sent, Ends::SENDING);
    MatchEnd(sent)([&](bool success) { answered = success; });
    ends.Set(sent, Ends::POSTED);
    if (end == END::SENT) {
        std::this_thread::sleep_for(std::chrono::microseconds(sent % 5 * 300));
        Die();
    }
    if (end == END::CARRIED_OUT) {
        // The server books on a thread of its own, while this one runs no frame, and so hears nothing.
        WaitUntil([&] { return Read(desk).coins != coins; }, std::chrono::seconds(1));
        Die();
    }
    AwaitAnswers();
    Require(answered, "the match's end is not booked");
    ends.Set(sent + 1, Ends::IDLE);
}

int Live(const std::filesystem::path& home, Ends& ends, END end) {
    const StartedSandbox game({.home = home, .localServer = true});
    RunFrames(1);
    server::OperatorDesk desk(home / "server");
    if (ends.hasAccount) {
        StartAgain(desk, ends);
    } else {
        SignInAsGuest();
        ends.hasAccount = true;
    }
    while (end != END::STARTED) EndOne(desk, ends, end);
    return EXIT_SUCCESS;
}

TEST(KilledGame, SendsWhatAMatchsEndHadSentOnceAtTheNextStart) {
    void* shared = mmap(nullptr, sizeof(Ends), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ends& ends = *std::construct_at(static_cast<Ends*>(shared));
    const TemporaryFolder home;
    for (int life = 0; life <= LIVES; ++life) {
        const END end = static_cast<END>(life % 3);
        const int sent = ends.Sent();
        ChildProcess game([&] { return Live(home.Path(), ends, end); });
        if (end != END::ANY_TIME) {
            ASSERT_EQ(game.Wait(), 128 + SIGKILL) << "life " << life;
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return !game.IsRunning() || ends.Sent() != sent; }, std::chrono::seconds(30)))
            << "life " << life;
        ASSERT_TRUE(game.IsRunning()) << "life " << life;
        // A match's end takes some milliseconds, and the kills are spread over it.
        std::this_thread::sleep_for(std::chrono::microseconds(life * 200));
    }
    ChildProcess last([&] { return Live(home.Path(), ends, END::STARTED); });
    EXPECT_EQ(last.Wait(), EXIT_SUCCESS);
    EXPECT_GE(ends.Sent(), LIVES / 3);
    munmap(shared, sizeof(Ends));
}

}  // namespace
}  // namespace brimbo
