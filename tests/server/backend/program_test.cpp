/*
 * Tests the server as a process of its own and through the files it keeps: it is killed, signalled
 * and commanded while it runs, and must refuse a home that it cannot use. Other tests take a fresh
 * database back to an older schema, close it and open it again, so that opening performs the
 * upgrade whose counts are then checked. The last test checks which servers a client agrees to
 * talk to.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "base/text.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/server_process.h"
#include "scenario/test_server.h"
#include "server/server_home.h"
#include "server/store/data_use.h"
#include "server/store/gifts.h"
#include "server/store/operations.h"
#include "server/store/players.h"
#include "support/older_schema.h"

namespace brimbo::backend {
namespace {

TEST(ServerProgram, KeepsWhatItAnsweredThroughAKillAndItsIdentityThroughARename) {
    // Both processes use this folder, so whatever the second knows of the first came from the
    // disk.
    const TemporaryFolder home;
    ServerProcess first(home.Path());
    BackendCaller before(first.Access());
    before.Join("ZOT-ann");
    std::atomic<int> answered = 0;
    std::jthread earner([&] {
        while (!before.ErrorOf(AddCurrency{{"CO", 1}})) ++answered;
    });
    while (answered < 50) std::this_thread::yield();
    first.Process().Kill();
    earner.join();

    ServerProcess second(home.Path(), "localhost");
    EXPECT_EQ(second.Access().certificate, first.Access().certificate);
    EXPECT_EQ(second.Access().passPhrase, first.Access().passPhrase);
    BackendCaller after(second.Access());
    after.ticket = before.ticket;
    // One request may have been committed without its answer arriving. After 57 answers the
    // balance may be 57 or 58, but 56 would mean that an answered change was lost.
    const int unanswered = after.Must(GetInventory{}).balances.at("CO") - answered;
    EXPECT_TRUE(unanswered == 0 || unanswered == 1) << unanswered;
}

TEST(ServerProgram, StopsCleanlyOnASignalWithAClientConnected) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder home;
        ServerProcess server(home.Path());
        BackendCaller ann(server.Access());
        ann.Join("ZOT-ann");
        server.Process().Signal(signal);
        EXPECT_EQ(server.Process().Wait(), 0);
        // SQLite removes this file when the last connection closes in order, so its absence shows
        // that the database was closed and not just dropped.
        EXPECT_FALSE(std::filesystem::exists(home.Path() / "brimbo.db-wal"));
    }
}

TEST(ServerProgram, TheOperatorsCommandsReachARunningServer) {
    const TemporaryFolder home;
    const ServerProcess server(home.Path());
    BackendCaller ann(server.Access());
    const std::string id = ann.Join("ZOT-ann");
    ann.Must(SetDisplayName{"Annie"});
    const auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, {"--home", home.Path()});
        return ServerProcess::Command(arguments);
    };

    // The name was set as Annie, so names match without regard to case.
    EXPECT_EQ(run({"mail", "--name", "annie", "--cards", "maid:3", "--message", "Hi"}), 0);
    EXPECT_EQ(run({"mail", "--all", "--box", "world_box"}), 0);
    EXPECT_EQ(run({"coupon", "--code", "GO", "--coins", "5", "--cards", "maid:1", "vq:2"}), 0);
    EXPECT_EQ(run({"min-version", "1.4.0"}), 0);
    EXPECT_NE(run({"mail", "--coins", "5"}), 0);
    // A code is never taken for a name, nor the other way round.
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"ban", "--name", "nobody"},
                                               {"ban", "--name", id},
                                               {"ban", "--code", "Annie"},
                                               {"ban", "--code", id, "--name", "Annie"},
                                               {"ban"},
                                               {"mail", "--all", "--code", id, "--coins", "5"}}) {
        EXPECT_NE(run(wrong), 0) << wrong[1];
    }
    // The address splits at its colons into scheme, host, and port with path; cutting the last at
    // the slash leaves the port, which the running server already holds.
    EXPECT_NE(run({"serve", "--port", Text::Split(Text::Split(server.Access().makerUrl, ':')[2], '/')[0]}), 0);
    EXPECT_NE(ServerProcess::Command({"min-version", "--home", home.Path() / "typo", "1.4.0"}), 0);

    server::OperatorDesk(home.Path()).Database().Transact([&](server::Transaction& db) {
        EXPECT_EQ(ReadMail(db, id).size(), 2);
        EXPECT_EQ(RedeemCoupon(db, id, "GO").item, R"({"coin":5,"maid":1,"vq":2})");
    });
    EXPECT_EQ(ann.Must(GetTitleData{{MIN_VERSION_KEY}}).data.at(MIN_VERSION_KEY), "1.4.0");
    EXPECT_EQ(ann.ErrorOf(GetInventory{}), std::nullopt);
    EXPECT_EQ(run({"ban", "--code", Text::ToLower(id)}), 0);
    EXPECT_EQ(ann.ErrorOf(GetInventory{}), BACKEND_ERROR::ACCOUNT_BANNED);
}

TEST(ServerProgram, RefusesAHomeThatItWouldDamage) {
    const TemporaryFolder newer;
    server::Store(server::ServerHome(newer.Path()).Database()).Transact([](server::Transaction& db) {
        db.Run("PRAGMA user_version = 99");
    });
    EXPECT_THROW(server::GameServer({.home = newer.Path()}), std::runtime_error);

    const TemporaryFolder damaged;
    File::Write(damaged.Path() / "identity.pem", "rubbish");
    EXPECT_THROW(server::GameServer({.home = damaged.Path()}), std::runtime_error);
    // The file must stay as it was: a new identity written over it would bring another
    // certificate, and clients trust only the one in their settings.
    EXPECT_EQ(File::Read(damaged.Path() / "identity.pem"), "rubbish");
}

// Takes a database back to before the step that counts newcomers apart, and those after it.
void UndoNewcomers(server::Transaction& db) {
    if (db.Exists("SELECT 1 FROM sqlite_master WHERE name = 'answer_kept'")) DropAnswerBytes(db);
    // SQLite will not drop a column that an index still uses, so the index goes first.
    db.Run("DROP INDEX newcomers_by_age");
    db.Run("ALTER TABLE players DROP COLUMN created_at");
    db.Run("ALTER TABLE players DROP COLUMN newcomer");
    db.Run("ALTER TABLE players DROP COLUMN data_bytes");
}

// Its players count as established, and their data is counted for each of them and in all.
TEST(ServerProgram, AnOlderDatabaseCountsTheUserDataThatItHolds) {
    const TemporaryFolder home;
    const std::filesystem::path file = server::ServerHome(home.Path()).Database();
    // Opening creates the current schema, and the statements then undo it step by step. The
    // version number is set back as well, since it tells the next opening which steps are still to
    // be done.
    server::Store(file).Transact([](server::Transaction& db) {
        RestoreCountsApart(db);
        db.Run("DROP TABLE totals");
        db.Run("DROP TABLE operations");
        UndoNewcomers(db);
        db.Run("DROP TABLE operation_counts");
        db.Run("ALTER TABLE players DROP COLUMN data_version");
        db.Run("ALTER TABLE players DROP COLUMN books_version");
        DropNameForms(db);
        db.Run("PRAGMA user_version = 1");
        db.Run("INSERT INTO players (id) VALUES ('OLD')");
        db.Run("INSERT INTO user_data VALUES ('OLD', 'league', '100'), ('OLD', 'name', '선수')");
    });
    server::Store(file).Transact([](server::Transaction& db) {
        const server::DataUse use = server::ReadDataUse(db, "OLD");
        // Bytes are counted and not characters: league is 6, 100 is 3, name is 4, and the two
        // Korean syllables take 3 each in UTF-8, 19 in all.
        EXPECT_EQ(use.all, 6 + 3 + 4 + 6);
        EXPECT_EQ(use.player, use.all);
        EXPECT_EQ(use.newcomers, 0);
        EXPECT_FALSE(use.newcomer);
    });
}

TEST(ServerProgram, AnOlderDatabaseCountsTheOperationIdsThatItKeeps) {
    const TemporaryFolder home;
    const std::filesystem::path file = server::ServerHome(home.Path()).Database();
    server::Store(file).Transact([](server::Transaction& db) {
        RestoreCountsApart(db);
        UndoNewcomers(db);
        db.Run("DELETE FROM totals WHERE name = 'newcomer_data_bytes'");
        // With these triggers gone, the rows inserted below do not go through them, and the counts
        // have to come from the upgrade.
        db.Run("DROP TRIGGER operation_kept");
        db.Run("DROP TRIGGER operation_forgotten");
        db.Run("DROP TABLE operation_counts");
        db.Run("ALTER TABLE players DROP COLUMN data_version");
        db.Run("ALTER TABLE players DROP COLUMN books_version");
        DropNameForms(db);
        db.Run("PRAGMA user_version = 3");
        db.Run("INSERT INTO players (id) VALUES ('ANN')");
        for (const char* id : {"a", "b", "c"}) {
            db.Run("INSERT INTO operations VALUES ('ANN', ?, 'digest', 'answer', 0)", std::string(id));
        }
        // This scope is no player's, so its bytes must stay out of the total.
        db.Run("INSERT INTO operations VALUES ('maker deleteMail', 'd', '', '', 0)");
    });
    // Each answer of a player counts in its data: its scope, id, digest and answer.
    constexpr int64_t ANSWER_BYTES = 3 + 1 + 6 + 6;
    server::Store(file).Transact([](server::Transaction& db) {
        EXPECT_EQ(db.Query("SELECT answers_kept FROM players WHERE id = 'ANN'").at(0).Long(0), 3);
        EXPECT_EQ(server::ReadDataUse(db, "ANN").player, 3 * ANSWER_BYTES);
        // One of the three goes: the count falls from 3 to 2 and the bytes from 48 to 32.
        server::ForgetOldestAnswers(db, "ANN", 1, 0);
        EXPECT_EQ(db.Query("SELECT answers_kept FROM players WHERE id = 'ANN'").at(0).Long(0), 2);
        const server::DataUse use = server::ReadDataUse(db, "ANN");
        EXPECT_EQ(use.player, 2 * ANSWER_BYTES);
        EXPECT_EQ(use.all, 2 * ANSWER_BYTES);
    });
}

TEST(ServerTrust, AClientTalksOnlyToTheCertificateAndHostOfItsSettings) {
    TestServer server;
    const ServerAccess& good = server.Access();
    const auto failure = [](const std::string& url, const std::string& certificate) {
        return HttpClient().Send({.url = url, .body = "", .trustedCertificate = certificate}).failure;
    };
    EXPECT_EQ(failure(good.makerUrl, server::MakeServerIdentity().certificate), HTTP_FAILURE::TRUST);
    // An empty certificate must not switch the check off.
    EXPECT_EQ(failure(good.makerUrl, ""), HTTP_FAILURE::TRUST);
    // The certificate is the right one here, but the host in the address is not the one that the
    // settings name.
    EXPECT_EQ(failure(Text::Replace(good.makerUrl, "127.0.0.1", "localhost"), good.certificate), HTTP_FAILURE::TRUST);
    EXPECT_EQ(failure(Text::Replace(good.makerUrl, "https", "http"), good.certificate), HTTP_FAILURE::PROTOCOL);
    EXPECT_TRUE(server.Calls().empty());
    // Only the transport is judged: an empty form is answered with status 400, and that is still
    // no failure here.
    EXPECT_EQ(failure(good.makerUrl, good.certificate), HTTP_FAILURE::NONE);
}

}  // namespace
}  // namespace brimbo::backend
