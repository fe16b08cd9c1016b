// The game is killed while it takes its mail or redeems a coupon: before the maker's backend has answered, between that
// answer and the booking, and at any moment after. The next start books what was handed over, once.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "scenario/child_process.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "server/operator_desk.h"
#include "server/store/gifts.h"
#include "services/handover/coupon_answer.h"
#include "services/handover/handovers.h"
#include "services/server_manager.h"
#include "support/wait_until.h"

namespace brimbo {
namespace {

constexpr int LIVES = 30;

/// In memory that outlives the game.
struct Mailing {
    HANDOVER_KIND kind;
    /// Each mail or coupon carries a coin. While one is made it is not counted yet, and a kill may come before or
    /// after.
    std::atomic<int> sent;
    std::atomic<bool> making;
    std::atomic<int> received;
    std::atomic<bool> hasAccount;
};

/// Where a life ends by its own hand: while the maker is asked, once it has answered, once the booking is carried out
/// and before its answer is heard, or not at all; or once it has checked the books.
enum class END { ASKING, HANDED, BOOKED, ANY_TIME, STARTED };

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

void Die() {
    raise(SIGKILL);
}

/// The mail still in the mailbox, or the coupons nobody has used.
int Left(server::Transaction& db, const Mailing& mailing, const std::string& player) {
    if (mailing.kind == HANDOVER_KIND::MAIL) return static_cast<int>(server::ReadMail(db, player).size());
    return static_cast<int>(db.Query("SELECT 1 FROM coupons WHERE uses_left > 0").size());
}

/// What marks the mail or coupon of that number.
std::string Marker(int number) {
    return "GIFT" + std::to_string(number);
}

/// Whether the one that a kill came upon was made.
bool WasMade(server::Transaction& db, const Mailing& mailing) {
    const std::string marker = Marker(mailing.sent + 1);
    if (mailing.kind == HANDOVER_KIND::MAIL) return !db.Query("SELECT 1 FROM mail WHERE message = ?", marker).empty();
    return !db.Query("SELECT 1 FROM coupons WHERE code = ?", marker).empty();
}

/// Nothing is lost and nothing paid twice: each mail or coupon is either still there or paid for.
void CheckBooks(server::OperatorDesk& desk, Mailing& mailing) {
    const std::string& player = ServerManager::UserID();
    const auto [coins, left] = desk.Database().Transact([&](server::Transaction& db) {
        if (mailing.making.exchange(false) && WasMade(db, mailing)) ++mailing.sent;
        return std::pair(server::ReadWallet(db, player).coins, Left(db, mailing, player));
    });
    const int ahead = coins + left - mailing.sent;
    Require(ahead == 0, ahead < 0 ? "a gift is lost" : "a gift is paid twice");
}

void StartAgain(server::OperatorDesk& desk, Mailing& mailing) {
    Require(ServerManager::LoadAccount(), "the account is lost");
    AwaitSuccess("sign-in", ServerManager::AutoLogin);
    AwaitSuccess("handovers", Handovers::Resume);
    Require(HandoverFile::Read().empty(), "a handover is left in the file");
    CheckBooks(desk, mailing);
}

int Coins(server::OperatorDesk& desk) {
    return desk.Database().Transact(
        [&](server::Transaction& db) { return server::ReadWallet(db, ServerManager::UserID()).coins; });
}

/// A new mail or coupon of one coin, begun as its window would begin it.
Handover Offer(server::OperatorDesk& desk, Mailing& mailing) {
    mailing.making = true;
    const std::string marker = Marker(mailing.sent + 1);
    const std::string key = mailing.kind == HANDOVER_KIND::COUPON
                                ? desk.AddCoupon({.code = marker}, {.coins = 1})
                                : desk.SendMail(server::PlayerCode{ServerManager::UserID()}, {.coins = 1}, marker);
    ++mailing.sent;
    mailing.making = false;
    return Handovers::Begin(mailing.kind, key, {.coins = mailing.kind == HANDOVER_KIND::MAIL ? 1 : 0});
}

Handover Handed(const Handover& handover, const std::string& answer) {
    if (handover.kind == HANDOVER_KIND::MAIL) return Handovers::Handed(handover);
    const Json json = Json::parse(answer);
    Require(CouponAnswer::Refusal(json).empty(), "the coupon is refused");
    return Handovers::Handed(handover, CouponAnswer::GiftOf(json["item"]));
}

void ReceiveOne(server::OperatorDesk& desk, Mailing& mailing, END end) {
    const Handover handover = Offer(desk, mailing);
    std::string answer;
    Handovers::Ask(handover, [&](const std::string& text) { answer = text; });
    if (end == END::ASKING) {
        std::this_thread::sleep_for(std::chrono::microseconds(mailing.received % 5 * 300));
        Die();
    }
    AwaitAnswers();
    Require(!answer.empty(), "the maker did not answer");
    const Handover handed = Handed(handover, answer);
    if (end == END::HANDED) Die();
    bool booked = false;
    const int coins = Coins(desk);
    Handovers::Book(handed, [&] { booked = true; });
    if (end == END::BOOKED) {
        // The server books on a thread of its own, while this one hears nothing.
        for (int wait = 0; wait < 10'000 && Coins(desk) == coins; ++wait) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        Die();
    }
    AwaitAnswers();
    Require(booked, "the handover is not booked");
    ++mailing.received;
}

int Live(const std::filesystem::path& home, Mailing& mailing, END end) {
    const StartedSandbox game({.home = home, .localServer = true});
    SkipMakerPacing();
    RunFrames(1);
    server::OperatorDesk desk(home / "server");
    if (mailing.hasAccount) {
        StartAgain(desk, mailing);
    } else {
        SignInAsGuest();
        mailing.hasAccount = true;
    }
    while (end != END::STARTED) ReceiveOne(desk, mailing, end);
    return EXIT_SUCCESS;
}

using KilledGame = testing::TestWithParam<HANDOVER_KIND>;

TEST_P(KilledGame, BooksWhatTheMakerHadHandedOverOnce) {
    void* shared = mmap(nullptr, sizeof(Mailing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Mailing& mailing = *std::construct_at(static_cast<Mailing*>(shared), GetParam());
    const TemporaryFolder home;
    for (int life = 0; life <= LIVES; ++life) {
        const END end = static_cast<END>(life % 4);
        const int received = mailing.received;
        ChildProcess game([&] { return Live(home.Path(), mailing, end); });
        if (end != END::ANY_TIME) {
            ASSERT_EQ(game.Wait(), 128 + SIGKILL) << "life " << life;
            continue;
        }
        ASSERT_TRUE(
            WaitUntil([&] { return !game.IsRunning() || mailing.received != received; }, std::chrono::seconds(30)))
            << "life " << life;
        ASSERT_TRUE(game.IsRunning()) << "life " << life;
        // A mail takes some milliseconds, and the kills are spread over it.
        std::this_thread::sleep_for(std::chrono::microseconds(life * 200));
    }
    ChildProcess last([&] { return Live(home.Path(), mailing, END::STARTED); });
    EXPECT_EQ(last.Wait(), EXIT_SUCCESS);
    EXPECT_GE(mailing.received, LIVES / 4);
    munmap(shared, sizeof(Mailing));
}

INSTANTIATE_TEST_SUITE_P(Mail, KilledGame, testing::Values(HANDOVER_KIND::MAIL));
INSTANTIATE_TEST_SUITE_P(Coupon, KilledGame, testing::Values(HANDOVER_KIND::COUPON));

}  // namespace
}  // namespace brimbo
