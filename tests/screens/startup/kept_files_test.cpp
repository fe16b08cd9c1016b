// The files that the player cannot do without, and their copies, damaged on the disk.
#include <gmock/gmock.h>

#include "base/file.h"
#include "engine/scene/world.h"
#include "foundation/files/local_files.h"
#include "foundation/profile/user_manager.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "server/operator_desk.h"
#include "server/store/gifts.h"
#include "services/handover/handovers.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

/// Changes one character of the file's line, as a bad sector would, and makes sure that the file alone no longer
/// reads: a change that it let through would have the tests below take the file's own reading for the copy's.
void Damage(std::string_view filename) {
    const std::string path = Util::PathForDocumentsFile(filename);
    std::string line = File::Read(path).value();
    line[line.size() / 2] = line[line.size() / 2] == 'A' ? 'B' : 'A';
    File::Write(path, line);
    constexpr std::string_view PROBE = "probe.dat";
    File::Write(Util::PathForDocumentsFile(PROBE), line);
    const Util::KEPT_STATE state = Util::ReadKeptFile(PROBE, [](std::string_view) { return true; }).state;
    Util::RemoveKeptFile(PROBE);
    if (state != Util::KEPT_STATE::DAMAGED) throw std::logic_error(fmt::format("{} still reads", filename));
}

std::string Contents(std::string_view filename) {
    return File::Read(Util::PathForDocumentsFile(filename)).value_or("");
}

std::vector<std::string> SetAside() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(Util::PathForDocumentsFile("")).parent_path())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            names.push_back(File::Read(entry.path()).value());
        }
    }
    return names;
}

class AccountFile : public testing::Test {
protected:
    FrontEnd game;
    std::string player = game.Create({.wallet = {7589, 3}});
    std::string saved = Contents(ServerManager::SAVE_FILE);
};

TEST_F(AccountFile, OneDamagedCopyLeavesTheOther) {
    for (const std::string& name :
         {std::string(ServerManager::SAVE_FILE), Util::KeptCopyName(ServerManager::SAVE_FILE)}) {
        File::Write(Util::PathForDocumentsFile(ServerManager::SAVE_FILE), saved);
        File::Write(Util::PathForDocumentsFile(Util::KeptCopyName(ServerManager::SAVE_FILE)), saved);
        Damage(name);
        EXPECT_TRUE(ServerManager::LoadAccount()) << name;
        EXPECT_FALSE(ServerManager::IsAccountDamaged()) << name;
    }
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(ServerManager::UserID(), player);
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), 7589);
}

// As a game of an older version wrote it, one line with no digest under it: it signs in, and the next save seals it.
TEST_F(AccountFile, OneWrittenBeforeTheDigestStillSignsIn) {
    const std::string line = saved.substr(0, saved.find('\n') + 1);
    for (const std::string& name :
         {std::string(ServerManager::SAVE_FILE), Util::KeptCopyName(ServerManager::SAVE_FILE)}) {
        File::Write(Util::PathForDocumentsFile(name), line);
    }
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(ServerManager::UserID(), player);
    EXPECT_THAT(Contents(ServerManager::SAVE_FILE), testing::HasSubstr("\nsha256:"));
}

TEST_F(AccountFile, WhenNeitherReadsThePlayerMayQuitAndFindItAsItWas) {
    Damage(ServerManager::SAVE_FILE);
    Damage(Util::KeptCopyName(ServerManager::SAVE_FILE));
    const std::string damaged = Contents(ServerManager::SAVE_FILE);
    const size_t sent = game.server.Calls().size();
    LaunchToFirstQuestion();
    ASSERT_TRUE(Says("account_damaged"));
    User::Click("OkCancelUI/Cancel");
    EXPECT_TRUE(World::IsQuitting());
    EXPECT_EQ(Contents(ServerManager::SAVE_FILE), damaged);
    EXPECT_EQ(game.server.Calls().size(), sent);
}

TEST_F(AccountFile, WhenNeitherReadsGoingOnKeepsTheDamagedBytesAside) {
    Damage(ServerManager::SAVE_FILE);
    Damage(Util::KeptCopyName(ServerManager::SAVE_FILE));
    const std::string damaged = Contents(ServerManager::SAVE_FILE);
    LaunchToFirstQuestion();
    ASSERT_TRUE(Says("account_damaged"));
    User::Click("OkCancelUI/Ok");
    EXPECT_FALSE(ServerManager::LoadAccount());
    EXPECT_FALSE(ServerManager::IsAccountDamaged());
    ServerManager::SaveAccount();
    EXPECT_THAT(SetAside(), testing::Contains(damaged));
    EXPECT_EQ(SetAside().size(), 2);
}

class HandoverFileTest : public testing::Test {
protected:
    /// A mail of gems that the maker has deleted, and that is not booked yet: as a game that was killed leaves it.
    void LeaveMail() {
        const std::string mail = game.server.Desk().SendMail(server::PlayerCode{player}, {.gems = 300});
        Handovers::Ask(Handovers::Begin(HANDOVER_KIND::MAIL, mail, {.gems = 300}), [](const std::string&) {});
        AwaitAnswers();
        ASSERT_TRUE(
            game.server.Desk().Database().Transact([&](auto& db) { return server::ReadMail(db, player); }).empty());
        UserManager::Clear();
    }

    FrontEnd game;
    std::string player = game.Create({});
};

TEST_F(HandoverFileTest, ADamagedFileLeavesItsCopyWhoseMailIsAskedForAgainAndBooked) {
    LeaveMail();
    Damage(HandoverFile::FILE_NAME);
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(game.server.Wallet(player).gems, 300);
    EXPECT_TRUE(HandoverFile::Read().empty());
    EXPECT_EQ(Contents(HandoverFile::FILE_NAME), "");
}

TEST_F(HandoverFileTest, WhenNeitherReadsThePlayerIsToldAndTheBytesAreKept) {
    LeaveMail();
    Damage(HandoverFile::FILE_NAME);
    Damage(Util::KeptCopyName(HandoverFile::FILE_NAME));
    const std::string damaged = Contents(HandoverFile::FILE_NAME);
    LaunchToFirstQuestion();
    ASSERT_TRUE(Says("handover_damaged"));
    Confirm();
    AwaitLobby();
    EXPECT_THAT(SetAside(), testing::Contains(damaged));
    EXPECT_FALSE(HandoverFile::IsDamaged());
}

}  // namespace
}  // namespace brimbo
