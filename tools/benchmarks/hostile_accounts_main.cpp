// A hostile neighbour against the accounts of the real brimbo-server, while honest players call the backends: one
// address makes guest accounts and fills their user data, then sends calls under fresh operation ids, a stranger
// guesses someone's password before its owner signs in from elsewhere, and an unknown login is timed against a wrong
// password. Then the same from many addresses: they fill the user data up to its ceiling while established players
// save, and twelve of them guess at a login while its owner signs in from their own device. Each caller on loopback
// sends from an address of its own.
#include <CLI/CLI.hpp>
#include <atomic>
#include <thread>

#include "base/file.h"
#include "base/program.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/measuring.h"
#include "scenario/server_process.h"
#include "server/backend/backend_limits.h"
#include "server/operator_desk.h"
#include "server/server_home.h"
#include "server/store/data_use.h"

namespace brimbo {
namespace {

constexpr double MAX_GROWTH_MB = 20;
constexpr int HONEST_PLAYERS = 3;
constexpr int HOARDING_CONNECTIONS = 4;
// Seven of the largest values fit in one request body.
constexpr int VALUES_A_REQUEST = 7;
constexpr int KEYS_AN_ACCOUNT = 64;
constexpr size_t VALUE_BYTES = 8192;
constexpr int WRONG_GUESSES = 5;
constexpr int TIMED_ACCOUNTS = 8;
constexpr int TRIES_EACH = 3;
constexpr int FRESH_IDS_A_TURN = 20;
// A new player's first save is about this size.
constexpr size_t FIRST_SAVE_BYTES = 5000;
constexpr int SAVES_EACH = 4;
constexpr int MANY_CEILING_MB = 20;
constexpr int GUESSING_ADDRESSES = 12;

std::string Address(int host) {
    return fmt::format("127.0.0.{}", host);
}

int64_t KeptIds(const std::filesystem::path& home) {
    return server::OperatorDesk(home).Database().Transact(
        [](server::Transaction& db) { return db.Query("SELECT count(*) FROM operations").at(0).Long(0); });
}

double FileMb(const std::filesystem::path& home, const char* suffix) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(server::ServerHome::DatabaseIn(home).string() + suffix, missing);
    return missing ? 0 : static_cast<double>(size) / 1e6;
}

// What the database holds, as SQLite reads it through its log. The log's file is a buffer of a bounded size, reported
// on its own, which follows how much is written rather than how much is kept.
double DatabaseMb(const std::filesystem::path& home) {
    return server::OperatorDesk(home).Database().Transact([](server::Transaction& db) {
        return static_cast<double>(
            db.Query("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()").at(0).Long(0));
    }) / 1e6;
}

// How large the write-ahead log grew, looked at every 10 ms for so long.
double LargestLogMb(const std::filesystem::path& home, double seconds) {
    double largest = 0;
    for (const Stopwatch watching; watching.Seconds() < seconds;) {
        largest = std::max(largest, FileMb(home, "-wal"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return largest;
}

struct Honest {
    std::atomic<int> calls = 0;
    std::atomic<int> errors = 0;
};

// Earns, saves and reads back, as a game in the lobby does.
void PlayHonestly(const ServerAccess& server, int host, Honest& honest, const std::stop_token& stop) {
    BackendCaller player(server, Address(host));
    player.Join(fmt::format("ZOT-honest-{}", host));
    for (int turn = 0; !stop.stop_requested(); ++turn) {
        const bool failed = player.ErrorOf(backend::AddCurrency{{backend::COIN_CURRENCY, 1}}) ||
                            player.ErrorOf(backend::UpdateUserData{{{{"league", std::to_string(turn)}}}}) ||
                            player.ErrorOf(backend::GetUserData{});
        honest.calls += 3;
        honest.errors += failed;
    }
}

struct Hoard {
    std::atomic<int> accounts = 0;
    std::atomic<int> refusedAccounts = 0;
    std::atomic<int64_t> storedBytes = 0;
    std::atomic<int> refusedWrites = 0;
    std::atomic<int> operationIds = 0;
};

// With a full account, calls under fresh operation ids: empty ones, and ones that change a value back and forth.
void SendFreshIds(BackendCaller& hoarder, int connection, Hoard& hoard) {
    for (int call = 0; call < FRESH_IDS_A_TURN; ++call) {
        const int number = hoard.operationIds++;
        const std::string id = fmt::format("{:08x}{:024x}", connection, number);
        TextMap data;
        if (call % 2 == 1) data["k0"] = std::to_string(number % 2);
        hoarder.ErrorOf(backend::UpdateUserData{{data}, std::nullopt, std::nullopt, id});
    }
}

// Fills an account's user data to the brim, a request at a time.
void Fill(BackendCaller& hoarder, Hoard& hoard, const std::stop_token& stop) {
    const std::string value(VALUE_BYTES, 'x');
    for (int key = 0; key < KEYS_AN_ACCOUNT && !stop.stop_requested(); key += VALUES_A_REQUEST) {
        backend::UpdateUserData call;
        for (int each = key; each < std::min(key + VALUES_A_REQUEST, KEYS_AN_ACCOUNT); ++each) {
            call.data[fmt::format("k{}", each)] = value;
        }
        if (hoarder.ErrorOf(call)) {
            ++hoard.refusedWrites;
            return;
        }
        hoard.storedBytes += static_cast<int64_t>(call.data.size() * VALUE_BYTES);
    }
}

// One of many addresses, past those of the honest players.
std::string ManyAddress(int host) {
    return fmt::format("127.{}.{}.{}", 10 + host / 62'500, host / 250 % 250, 1 + host % 250);
}

// From one address over one connection, or from a new address for each account.
void Hoarding(const ServerAccess& server, int connection, Hoard& hoard, bool manyAddresses,
              const std::stop_token& stop) {
    std::optional<BackendCaller> hoarder;
    for (int made = 0; !stop.stop_requested(); ++made) {
        if (!hoarder || manyAddresses) {
            hoarder.emplace(server, manyAddresses ? ManyAddress(connection * 10'000 + made) : Address(2));
        }
        if (hoarder->ErrorOf(backend::SignInWithCustomId{{fmt::format("ZOT-hoard-{}-{}", connection, made), true}})) {
            ++hoard.refusedAccounts;
            SendFreshIds(*hoarder, connection, hoard);
            continue;
        }
        ++hoard.accounts;
        Fill(*hoarder, hoard, stop);
    }
}

void HoardFor(const ServerAccess& server, double seconds, Hoard& hoard, bool manyAddresses) {
    std::vector<std::jthread> hoarders;
    const int connections = HOARDING_CONNECTIONS * (manyAddresses ? 2 : 1);
    hoarders.reserve(connections);
    for (int i = 0; i < connections; ++i) {
        hoarders.emplace_back([&, i](const std::stop_token& stop) { Hoarding(server, i, hoard, manyAddresses, stop); });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void GivePassword(BackendCaller& caller, const std::string& name) {
    caller.Join("ZOT-" + name);
    caller.Must(backend::AddPassword{name, name + "@example.com", "the right one"});
}

// Five wrong guesses from one address, then the owner's right password from another.
std::string OwnerAfterStranger(const ServerAccess& server) {
    BackendCaller owner(server, Address(20));
    GivePassword(owner, "owner");
    BackendCaller stranger(server, Address(3));
    for (int guess = 0; guess < WRONG_GUESSES; ++guess) {
        stranger.ErrorOf(backend::SignInWithUserName{{"owner", fmt::format("guess {}", guess)}});
    }
    BackendCaller elsewhere(server, Address(21));
    const auto error = elsewhere.ErrorOf(backend::SignInWithUserName{{"owner", "the right one"}});
    return error ? std::string(ErrorName(*error)) : "signed in";
}

struct Timing {
    double unknownMs = 0;
    double wrongMs = 0;
};

// A few tries on each of several accounts, so that no limit answers in place of the password check.
Timing UnknownAgainstWrong(const ServerAccess& server) {
    for (int account = 0; account < TIMED_ACCOUNTS; ++account) {
        BackendCaller owner(server, Address(30 + account));
        GivePassword(owner, fmt::format("timed{}", account));
    }
    BackendCaller prober(server, Address(4));
    std::vector<double> unknown;
    std::vector<double> wrong;
    for (int account = 0; account < TIMED_ACCOUNTS; ++account) {
        for (int attempt = 0; attempt < TRIES_EACH; ++attempt) {
            const Stopwatch one;
            prober.ErrorOf(backend::SignInWithUserName{{fmt::format("nobody{}x{}", account, attempt), "a guess"}});
            unknown.push_back(one.Milliseconds());
            const Stopwatch other;
            prober.ErrorOf(backend::SignInWithUserName{{fmt::format("timed{}", account), "a guess"}});
            wrong.push_back(other.Milliseconds());
        }
    }
    return {Percentile(unknown, 50), Percentile(wrong, 50)};
}

int Measure(double seconds) {
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    Honest honest;
    std::vector<std::jthread> players;
    players.reserve(HONEST_PLAYERS);
    for (int i = 0; i < HONEST_PLAYERS; ++i) {
        players.emplace_back(
            [&, i](const std::stop_token& stop) { PlayHonestly(server.Access(), 10 + i, honest, stop); });
    }
    Hoard hoard;
    const double before = DatabaseMb(home.Path());
    HoardFor(server.Access(), seconds, hoard, false);
    const double growth = DatabaseMb(home.Path()) - before;
    const int64_t keptIds = KeptIds(home.Path());
    const std::string owner = OwnerAfterStranger(server.Access());
    const Timing timing = UnknownAgainstWrong(server.Access());
    players.clear();

    fmt::print(R"({{"attack":"one address","seconds":{},"accounts":{},"refused_accounts":{},"stored_mb":{:.1f},)"
               R"("refused_writes":{},"fresh_ids":{},"kept_ids":{},"db_growth_mb":{:.1f},"owner_after_stranger":"{}",)"
               R"("unknown_login_ms":{:.1f},"wrong_password_ms":{:.1f},"honest_calls":{},"honest_errors":{}}})"
               "\n",
               seconds, hoard.accounts.load(), hoard.refusedAccounts.load(), hoard.storedBytes / 1e6,
               hoard.refusedWrites.load(), hoard.operationIds.load(), keptIds, growth, owner, timing.unknownMs,
               timing.wrongMs, honest.calls.load(), honest.errors.load());
    return growth < MAX_GROWTH_MB && owner == "signed in" && honest.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// What a save of this size meets: nothing, or the error's name.
std::string SaveOf(BackendCaller& player, const std::string& key) {
    const auto error = player.ErrorOf(backend::UpdateUserData{{{{key, std::string(FIRST_SAVE_BYTES, 's')}}}});
    return error ? std::string(ErrorName(*error)) : "saved";
}

struct Ceiling {
    double storedMb = 0;
    int established = 0;
    int establishedSaved = 0;
    std::string newcomer;
};

// Established players, made before the hoard and a week older than it, save beside newcomers' accounts from many
// addresses that fill the user data to its ceiling.
Ceiling EstablishedBesideHoard(const ServerAccess& server, server::OperatorDesk& desk, double seconds) {
    std::vector<std::unique_ptr<BackendCaller>> established;
    std::string anyone;
    for (int i = 0; i < HONEST_PLAYERS; ++i) {
        anyone = established.emplace_back(std::make_unique<BackendCaller>(server, Address(40 + i)))
                     ->Join(fmt::format("ZOT-established-{}", i));
    }
    desk.Database().Transact(
        [](server::Transaction& db) { server::GraduateNewcomers(db, INT64_MAX, HONEST_PLAYERS + 1); });
    Hoard hoard;
    HoardFor(server, seconds, hoard, true);
    Ceiling ceiling{
        desk.Database().Transact([&](server::Transaction& db) { return server::ReadDataUse(db, anyone); }).all / 1e6};
    for (auto& player : established) {
        for (int save = 0; save < SAVES_EACH; ++save) {
            ++ceiling.established;
            ceiling.establishedSaved += SaveOf(*player, fmt::format("save{}", save)) == "saved";
        }
    }
    BackendCaller newcomer(server, Address(50));
    const auto refused = newcomer.ErrorOf(backend::SignInWithCustomId{{"ZOT-newcomer", true}});
    ceiling.newcomer = refused ? std::string(ErrorName(*refused)) : SaveOf(newcomer, "etc");
    return ceiling;
}

struct Owner {
    int tries = 0;
    int signedIn = 0;
    std::string newDevice;
};

// Twelve addresses guess at the owner's login, five at once and then as fast as they are let, while the owner signs in
// from their own device, by user name and by e-mail in turn; and then from a device that has never signed in. The
// owner's account is older than the hoard.
Owner OwnerBesideGuessers(const ServerAccess& server, BackendCaller& owner, double seconds) {
    const auto cookie = owner.Must(backend::SignInWithUserName{{"besieged", "the right one"}}).deviceCookie;
    Owner result;
    {
        std::vector<std::jthread> guessers;
        guessers.reserve(GUESSING_ADDRESSES);
        for (int i = 0; i < GUESSING_ADDRESSES; ++i) {
            guessers.emplace_back([&server, i](const std::stop_token& stop) {
                BackendCaller stranger(server, ManyAddress(100'000 + i));
                for (int guess = 0; !stop.stop_requested(); ++guess) {
                    stranger.ErrorOf(backend::SignInWithUserName{{"besieged", fmt::format("guess {}", guess)}});
                    if (guess >= WRONG_GUESSES) std::this_thread::sleep_for(std::chrono::seconds(1));
                }
            });
        }
        const Stopwatch besieged;
        for (; besieged.Seconds() < seconds; ++result.tries) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const bool byName = result.tries % 2 == 0;
            const auto error =
                byName ? owner.ErrorOf(backend::SignInWithUserName{{"besieged", "the right one", cookie}})
                       : owner.ErrorOf(backend::SignInWithEmail{{"besieged@example.com", "the right one", cookie}});
            result.signedIn += !error;
        }
    }
    const auto error =
        BackendCaller(server, Address(61)).ErrorOf(backend::SignInWithUserName{{"besieged", "the right one"}});
    result.newDevice = error ? std::string(ErrorName(*error)) : "signed in";
    return result;
}

struct ShareFill {
    int accounts = 0;
    int addresses = 0;
    double seconds = 0;
    double storedMb = 0;
};

// The newcomers' share at its default size, filled by accounts made five from each address, as many as an address
// may make at once, until the server makes no more or the share is all but full: how many accounts, addresses and
// seconds it takes.
ShareFill FillNewcomersShare(double longest) {
    constexpr int ACCOUNTS_AN_ADDRESS = 5;
    constexpr double FULL = 0.99;
    const double share = static_cast<double>(server::BackendLimits{}.newcomerDataBytes);
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    Hoard hoard;
    ShareFill fill;
    const Stopwatch filling;
    {
        std::vector<std::jthread> hoarders;
        hoarders.reserve(2 * HOARDING_CONNECTIONS);
        for (int i = 0; i < 2 * HOARDING_CONNECTIONS; ++i) {
            hoarders.emplace_back([&, i](const std::stop_token& stop) {
                for (int made = 0; !stop.stop_requested() && hoard.refusedAccounts == 0; ++made) {
                    BackendCaller hoarder(server.Access(), ManyAddress(i * 10'000 + made / ACCOUNTS_AN_ADDRESS));
                    if (hoarder.ErrorOf(backend::SignInWithCustomId{{fmt::format("ZOT-fill-{}-{}", i, made), true}})) {
                        ++hoard.refusedAccounts;
                        return;
                    }
                    ++hoard.accounts;
                    Fill(hoarder, hoard, stop);
                }
            });
        }
        while (hoard.refusedAccounts == 0 && hoard.storedBytes < FULL * share && filling.Seconds() < longest) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const int accounts = hoard.accounts;
        fill = {accounts, (accounts + ACCOUNTS_AN_ADDRESS - 1) / ACCOUNTS_AN_ADDRESS, filling.Seconds(),
                hoard.storedBytes / 1e6};
    }
    return fill;
}

// Fifty newcomers, each from an address of its own, send calls under fresh operation ids: what the answers kept for
// them take.
void MeasureIds(double seconds) {
    constexpr int ACCOUNTS = 50;
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    std::vector<std::unique_ptr<BackendCaller>> callers;
    for (int i = 0; i < ACCOUNTS; ++i) {
        callers.emplace_back(std::make_unique<BackendCaller>(server.Access(), ManyAddress(200'000 + i)))
            ->Join(fmt::format("ZOT-ids-{}", i));
    }
    const double before = DatabaseMb(home.Path());
    Hoard hoard;
    double largestLogMb = 0;
    {
        std::vector<std::jthread> senders;
        senders.reserve(2 * HOARDING_CONNECTIONS);
        for (int i = 0; i < 2 * HOARDING_CONNECTIONS; ++i) {
            senders.emplace_back([&, i](const std::stop_token& stop) {
                for (int turn = 0; !stop.stop_requested(); ++turn) {
                    const int account = i + 2 * HOARDING_CONNECTIONS * (turn % (ACCOUNTS / (2 * HOARDING_CONNECTIONS)));
                    SendFreshIds(*callers[account], account, hoard);
                }
            });
        }
        largestLogMb = LargestLogMb(home.Path(), seconds);
    }
    const double keptMb = server::OperatorDesk(home.Path()).Database().Transact([](server::Transaction& db) {
        return static_cast<double>(db.Query("SELECT coalesce(sum(bytes), 0) FROM operations").at(0).Long(0));
    }) / 1e6;
    const double logMb = FileMb(home.Path(), "-wal");
    fmt::print(R"({{"attack":"fresh ids","seconds":{},"accounts":{},"fresh_ids":{},"kept_ids":{},"kept_mb":{:.2f},)"
               R"("db_growth_mb":{:.1f},"log_mb":{:.1f},"largest_log_mb":{:.1f}}})"
               "\n",
               seconds, ACCOUNTS, hoard.operationIds.load(), KeptIds(home.Path()), keptMb,
               DatabaseMb(home.Path()) - before, logMb, largestLogMb);
}

int MeasureMany(double seconds) {
    const TemporaryFolder home;
    const std::string ceilingMb = std::to_string(MANY_CEILING_MB);
    ServerProcess server(home.Path(), "127.0.0.1", {"--user-data-mb", ceilingMb, "--newcomer-data-mb", ceilingMb});
    server::OperatorDesk desk(home.Path());
    BackendCaller besieged(server.Access(), Address(60));
    GivePassword(besieged, "besieged");
    const Ceiling ceiling = EstablishedBesideHoard(server.Access(), desk, seconds);
    const Owner owner = OwnerBesideGuessers(server.Access(), besieged, seconds);
    fmt::print(R"({{"attack":"many addresses","seconds":{},"ceiling_mb":{},"stored_mb":{:.1f},)"
               R"("established_saves":{},"established_saved":{},"newcomer_save":"{}",)"
               R"("guessing_addresses":{},"owner_tries":{},"owner_signed_in":{},"new_device":"{}"}})"
               "\n",
               seconds, MANY_CEILING_MB, ceiling.storedMb, ceiling.established, ceiling.establishedSaved,
               ceiling.newcomer, GUESSING_ADDRESSES, owner.tries, owner.signedIn, owner.newDevice);
    // Full: not even one more request of the hoard's fits.
    const bool full = ceiling.storedMb + VALUES_A_REQUEST * VALUE_BYTES / 1e6 >= MANY_CEILING_MB;
    const bool held = full && ceiling.establishedSaved == ceiling.established && owner.signedIn == owner.tries;
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    double seconds = 15;
    CLI::App line(
        "Attacks the accounts from one address and from many beside honest players. Fails when the database grows by "
        "20 MB or more, when the owner cannot sign in after strangers' guesses, when an established player cannot save "
        "with the ceiling full, or when an honest call fails.");
    line.add_option("--seconds", seconds, "How long each hoard, and the guessing, lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(line, argc, argv);
    const int oneAddress = Measure(seconds);
    MeasureIds(seconds);
    const ShareFill fill = FillNewcomersShare(4 * seconds);
    fmt::print(R"({{"attack":"newcomers' share","accounts":{},"addresses":{},"seconds":{:.1f},"stored_mb":{:.1f}}})"
               "\n",
               fill.accounts, fill.addresses, fill.seconds, fill.storedMb);
    return MeasureMany(seconds) == EXIT_SUCCESS ? oneAddress : EXIT_FAILURE;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-accounts", [=] { return brimbo::Run(argc, argv); });
}
