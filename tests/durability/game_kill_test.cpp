// The game, with its server inside it as shipped, is killed a hundred times over while it saves.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <thread>

#include "foundation/files/local_files.h"
#include "foundation/option_manager.h"
#include "foundation/profile/user_manager.h"
#include "scenario/child_process.h"
#include "scenario/online_sandbox.h"
#include "services/server_manager.h"
#include "support/wait_until.h"

namespace brimbo {
namespace {

constexpr int KILLS = 100;

/// How many of each save the game has seen succeed, in memory that outlives it.
struct Saves {
    std::atomic<int> coins;
    std::atomic<int> profiles;
    std::atomic<int> options;
    std::atomic<bool> hasAccount;
    /// The latest life has found everything in place, and is saving again.
    std::atomic<bool> busy;
};

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

// Two switches count the saves of the options, round and round in four steps, each of which flips only one.
int OptionStep() {
    return OptionManager::GetEnableEffect() ? (OptionManager::GetEnableHelp() ? 0 : 1)
                                            : (OptionManager::GetEnableHelp() ? 3 : 2);
}

void AdvanceOptions() {
    if (OptionStep() % 2 == 0) {
        OptionManager::EnableHelp(!OptionManager::GetEnableHelp());
    } else {
        OptionManager::EnableEffect(!OptionManager::GetEnableEffect());
    }
}

/// The save that was under way may have counted.
void CatchUp(std::atomic<int>& seen, int ahead, const char* loss) {
    Require(ahead == 0 || ahead == 1, loss);
    seen += ahead;
}

void StartAgain(Saves& saves) {
    Require(ServerManager::LoadAccount(), "the account is lost");
    AwaitSuccess("sign-in", ServerManager::AutoLogin);
    AwaitSuccess("inventory", ServerManager::GetInventory);
    CatchUp(saves.coins, UserManager::GetCoin(COIN_TYPE::DEFAULT) - saves.coins, "coins are lost");
    CatchUp(saves.profiles, UserManager::_leaguePoint - saves.profiles, "the profile is behind");
    CatchUp(saves.options, (OptionStep() + 4 - saves.options % 4) % 4, "the options are behind");
    Require(!OptionManager::GetEnablePush(), "the options are lost");
}

void SaveEverything(Saves& saves) {
    AdvanceOptions();
    ++saves.options;
    ServerManager::SaveAccount();
    AwaitSuccess("coin", [](auto done) { ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 1, done); });
    ++saves.coins;
    ++UserManager::_leaguePoint;
    AwaitSuccess("profile", [](auto done) { ServerManager::SaveData(UserManager::GetKeyDic({.league = true}), done); });
    ++saves.profiles;
}

int Live(const std::filesystem::path& home, Saves& saves) {
    const StartedSandbox game({.home = home, .localServer = true});
    if (saves.hasAccount) {
        StartAgain(saves);
    } else {
        SignInAsGuest();
        OptionManager::EnablePush(false);
        saves.hasAccount = true;
    }
    for (saves.busy = true;;) SaveEverything(saves);
}

TEST(KilledGame, StartsAgainWithAllThatItHadSaved) {
    void* shared = mmap(nullptr, sizeof(Saves), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Saves& saves = *std::construct_at(static_cast<Saves*>(shared));
    const TemporaryFolder home;
    for (int life = 0; life <= KILLS; ++life) {
        saves.busy = false;
        ChildProcess game([&] { return Live(home.Path(), saves); });
        const int enough = saves.profiles + life % 3;
        ASSERT_TRUE(WaitUntil([&] { return !game.IsRunning() || (saves.busy && saves.profiles >= enough); },
                              std::chrono::seconds(30)))
            << "life " << life << " saved " << saves.profiles;
        ASSERT_TRUE(game.IsRunning()) << "life " << life;
        // A round of saves takes some milliseconds, and the kills are spread over it.
        std::this_thread::sleep_for(std::chrono::microseconds(life * 60));
    }
    munmap(shared, sizeof(Saves));
}

// A save that a kill cut short leaves its draft behind, and the next start clears it. Its file stays as it was.
TEST(KilledGame, LeavesNoDraftForLong) {
    const TemporaryFolder home;
    const std::filesystem::path note = home.Path() / "draft-path";
    ChildProcess first([&] {
        const StartedSandbox game({.home = home.Path(), .localServer = true});
        Util::WriteStringToFile("kept", "keep.dat");
        File::Write(Util::PathForDocumentsFile("keep.dat.draft-Ab12Cd"), "cut short");
        File::Write(note, Util::PathForDocumentsFile("keep.dat"));
        return EXIT_SUCCESS;
    });
    ASSERT_EQ(first.Wait(), EXIT_SUCCESS);
    const std::string kept = File::Read(note).value();
    ASSERT_TRUE(std::filesystem::exists(kept + ".draft-Ab12Cd"));

    ChildProcess second([&] {
        const StartedSandbox game({.home = home.Path(), .localServer = true});
        return Util::ReadStringFromFile("keep.dat") == "kept" ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    EXPECT_EQ(second.Wait(), EXIT_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(kept + ".draft-Ab12Cd"));
}

}  // namespace
}  // namespace brimbo
