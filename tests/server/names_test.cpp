// Names as players write them: kept, found by a friend and by the operator in any case or form, and never taken by a
// look-alike.
#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <thread>

#include "protocol/backend/display_name.h"
#include "rooms/raw_client.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"
#include "server/store/gifts.h"
#include "support/older_schema.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;
using backend::SetDisplayName;
using testing::AllOf;
using testing::HasSubstr;

struct RealName {
    const char* typed;
    const char* shown;
    const char* code;  // as a friend or the operator types it
};

// In the five languages of the game and beyond.
const RealName REAL_NAMES[] = {
    {"山田\u3000太郎", "山田 太郎", "山田\u3000太郎"},  // a Japanese keyboard's space
    {"\uFF32\uFF59\uFF4F\u3000\uFF33\uFF55\uFF5A\uFF55\uFF4B\uFF49", "Ryo Suzuki", "RYO SUZUKI"},  // full width
    {"손흥민 팬", "손흥민 팬", "\u1109\u1169\u11AB흥민 팬"},  // a syllable as its letters, as some keyboards send it
    {"ㅋㅋ 최고 ㅠㅠ", "ㅋㅋ 최고 ㅠㅠ", "ㅋㅋ\u3000최고\u3000ㅠㅠ"},  // letters alone, as Korean players laugh and cry
    {"小龙\uFF11\uFF12\uFF13", "小龙123", "小龙123"},
    {"  張小明  ", "張小明", "張小明\u3000"},
    {"Love\u2764\uFE0F you", "Love\u2764\uFE0F you", "LOVE\u2764 YOU"},  // the selector that phones add, or not
    {"\U0001F468\u200D\U0001F469\u200D\U0001F467 Family", "\U0001F468\u200D\U0001F469\u200D\U0001F467 Family",
     "\U0001F468\u200D\U0001F469\u200D\U0001F467 FAMILY"},
    {"Ana \U0001F44D\U0001F3FD\U0001F1E7\U0001F1F7", "Ana \U0001F44D\U0001F3FD\U0001F1E7\U0001F1F7",
     "ANA \U0001F44D\U0001F3FD\U0001F1E7\U0001F1F7"},  // a skin tone and a flag
    {"Scot \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
     "Scot \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
     "SCOT \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
    {"فاطمه\u200Cزهرا", "فاطمه\u200Cزهرا", "فاطمهزهرا"},     // Persian, which keeps two letters apart with U+200C
    {"अर्\u200Dजुन", "अर्\u200Dजुन", "अर्जुन"},                    // Hindi, with U+200D after a virama
    {"José Ramón", "José Ramón", "jose\u0301 ramo\u0301n"},  // precomposed, and typed as letter and accent
    {"Zoe\u0308 Mu\u0308ller", "Zoë Müller", "ZOË MÜLLER"},
    {"Émile Zola", "Émile Zola", "émile zola"},
    {"Großmeister", "Großmeister", "GROSSMEISTER"},
    {"Σοφία", "Σοφία", "ΣΟΦΊΑ"},
};

TEST(Names, RealOnesAreKeptAndFoundByTheirCodeInAnotherCaseOrForm) {
    TestServer server;
    LocalRoomServer rooms;
    int players = 0;
    for (const auto& [typed, shown, code] : REAL_NAMES) {
        BackendCaller player(server.Access());
        const std::string id = player.Join("ZOT-" + std::to_string(++players));
        EXPECT_EQ(player.Must(SetDisplayName{typed}).displayName, shown);

        RawClient host(rooms);
        RawClient guest(rooms);
        host.Send(msg::CreateRoom{"host", shown, {}});
        guest.Send(msg::JoinRoom{"guest", code});
        const auto joined = guest.Take<msg::Joined>();
        EXPECT_TRUE(joined.size() == 1 && joined[0].second.name == shown) << code;

        server.Desk().SendMail(PlayerName{code}, {.coins = 1});
        EXPECT_EQ(server.Desk().Database().Transact([&](Transaction& db) { return ReadMail(db, id).size(); }), 1u)
            << code;
    }
}

TEST(Names, LookAlikesAndDisguisedCodesAreRefused) {
    TestServer server;
    BackendCaller ann(server.Access());
    BackendCaller bob(server.Access());
    BackendCaller stranger(server.Access());
    ann.Join("ZOT-ann");
    ann.Must(SetDisplayName{"Rocket Panda"});
    bob.Join("ZOT-bob");
    bob.Must(SetDisplayName{"Alice"});
    stranger.Join("ZOT-stranger");

    const std::pair<const char*, BACKEND_ERROR> refused[] = {
        {"Rocket P\u0430nda", NAME_NOT_AVAILABLE},  // a Cyrillic а
        {"ROCKET PANDA", NAME_NOT_AVAILABLE},
        {"\uFF32\uFF4F\uFF43\uFF4B\uFF45\uFF54\u3000\uFF30\uFF41\uFF4E\uFF44\uFF41", NAME_NOT_AVAILABLE},
        {"Rocket   Panda ", NAME_NOT_AVAILABLE},
        {"AIice", NAME_NOT_AVAILABLE},  // a capital I for the small l
        {"A1ice", NAME_NOT_AVAILABLE},
        {"Rocket Pan\u00ADda", INVALID_REQUEST},         // a soft hyphen, which shows as nothing
        {"Rocket Pa\u200Dnda", INVALID_REQUEST},         // a joiner between letters
        {"Rocket Pa\u200Cnda", INVALID_REQUEST},         // and a non-joiner between letters that never join
        {"Rocket Panda\uFE0F", INVALID_REQUEST},         // an emoji's selector after a letter
        {"Panda\U000E0041\U000E007F", INVALID_REQUEST},  // tags after no flag
        {"\u202Eadnap tekcoR", INVALID_REQUEST},         // a bidirectional control
        {"Rocket \u2066Panda", INVALID_REQUEST},
        {"Panda\uE000", INVALID_REQUEST},  // private use
        {"Pan\u0378da", INVALID_REQUEST},  // unassigned
        {"Pan\u0007da", INVALID_REQUEST},
        {"Bob\u2800", INVALID_REQUEST},  // a Braille blank
        {"\u3164\u3164\u3164", INVALID_REQUEST},
        {"3f9a0c27e1b4d8865c10", INVALID_REQUEST},  // a player code
        {"3F9AOC27E1B4D8865Cl0", INVALID_REQUEST},  // O for 0 and l for 1
        {"\uFF13F\uFF19A\uFF10C\uFF12\uFF17E\uFF11B\uFF14D\uFF18\uFF18\uFF16\uFF15C\uFF11\uFF10", INVALID_REQUEST},
        {"\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F", INVALID_REQUEST},  // twenty zeros, to the eye
    };
    for (const auto& [name, error] : refused) EXPECT_EQ(stranger.ErrorOf(SetDisplayName{name}), error) << name;
    ann.Must(SetDisplayName{"ROCKET PANDA"});
}

// Many strangers at once, each with a look-alike of one name: the check and the write are one step.
TEST(Names, OfManyAskingAtOnceForOneNameInItsGuisesOneGetsIt) {
    TestServer server;
    const char* guises[] = {"Rocket Panda",      "ROCKET PANDA",      "Rocket P\u0430nda", "rocket\u3000panda",
                            "R\u043Ecket Panda", "Rocket Pand\u0430", "\uFF32ocket Panda", "Rocket  Panda"};
    std::vector<std::unique_ptr<BackendCaller>> strangers;
    for (const char* guise : guises) {
        strangers.push_back(std::make_unique<BackendCaller>(server.Access()));
        strangers.back()->Join(std::string("ZOT-") + guise);
    }
    std::atomic<int> named = 0;
    std::vector<std::jthread> renames;
    renames.reserve(strangers.size());
    for (size_t i = 0; i < strangers.size(); ++i) {
        renames.emplace_back([&, i] { named += !strangers[i]->ErrorOf(SetDisplayName{guises[i]}).has_value(); });
    }
    renames.clear();
    EXPECT_EQ(named, 1);
}

TEST(Names, TheOnesStoredBeforeStayAsWrittenAndTheOperatorPicksByCodeWhereTwoAreOne) {
    const TemporaryFolder home;
    const std::pair<const char*, const char*> stored[] = {
        {"ZOT-emile", "Émile Zola"}, {"ZOT-other-emile", "émile zola"}, {"ZOT-jose", "Jose\u0301"}};
    std::vector<std::string> ids;
    {
        TestServer before(TestServer::LIMITS, home.Path());
        for (const auto& [login, name] : stored) ids.push_back(BackendCaller(before.Access()).Join(login));
        before.Desk().Database().Transact([&](Transaction& db) {
            RestoreCountsApart(db);
            RestoreIdsByScope(db);
            DropAnswerBytes(db);
            DropNameForms(db);
            db.Run("PRAGMA user_version = 6");
            for (size_t i = 0; i < ids.size(); ++i) {
                db.Run("UPDATE players SET display_name = ? WHERE id = ?", stored[i].second, ids[i]);
            }
        });
    }

    TestServer after(TestServer::LIMITS, home.Path());
    for (const auto& [login, name] : stored) {
        BackendCaller owner(after.Access());
        EXPECT_EQ(owner.Must(backend::SignInWithCustomId{{login}}).payload->profile->displayName, name);
        EXPECT_EQ(owner.Must(SetDisplayName{name}).displayName, backend::PrepareDisplayName(name));
    }
    BackendCaller newcomer(after.Access());
    newcomer.Join("ZOT-newcomer");
    EXPECT_EQ(newcomer.ErrorOf(SetDisplayName{"ÉMILE ZOLA"}), NAME_NOT_AVAILABLE);
    EXPECT_EQ(newcomer.ErrorOf(SetDisplayName{"JOSÉ"}), NAME_NOT_AVAILABLE);

    try {
        after.Desk().Ban(PlayerName{"ÉMILE ZOLA"});
        ADD_FAILURE() << "banned one of two";
    } catch (const std::runtime_error& ambiguous) {
        EXPECT_THAT(ambiguous.what(), AllOf(HasSubstr("--code " + ids[0]), HasSubstr("--code " + ids[1])));
    }
    after.Desk().Ban(PlayerName{"josé"});
    after.Desk().Database().Transact([&](Transaction& db) {
        EXPECT_FALSE(IsBanned(db, ids[0]) || IsBanned(db, ids[1]));
        EXPECT_TRUE(IsBanned(db, ids[2]));
    });
}

}  // namespace
}  // namespace brimbo::server
